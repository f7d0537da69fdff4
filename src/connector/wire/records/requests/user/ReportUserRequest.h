/*
 * Reports a user for misbehaving through user/report, with a text, the user's id and a list of
 * context entries.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/Response.h"
#include "connector/wire/records/user/ReportContext.h"

class ReportUserRequest : public Request<Response> {
public:
    QString description;
    /* Starts at 0 because a plain integer member would otherwise be indeterminate; the caller has
       to replace it with a real id. */
    qint64 reportedUserId = 0;
    QList<ReportContext> reportContext;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{
            .uri = "user/report", .description = "Report a user for misbehaving", .persisted = true};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<Response>::Members(member);
        member("description", description);
        member("reportedUserId", reportedUserId);
        member("reportContext", reportContext);
    }
};
