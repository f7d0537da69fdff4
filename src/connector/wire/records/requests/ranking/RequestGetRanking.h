/*
 * Reads a ranking from ranking/read, picked by template name, namespace and owner, and answered
 * with a RankingResponse.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/statistics/RankingResponse.h"

class RequestGetRanking : public Request<RankingResponse> {
public:
    QString templateName;
    QString nameSpace;
    QString ownerId;
    QString ownerType;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "ranking/read", .description = "Reads the provided user's ranking"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<RankingResponse>::Members(member);
        member("templateName", templateName);
        /* The key differs from the field name because namespace is a C++ keyword; renaming the key
           to match would change the JSON. */
        member("namespace", nameSpace);
        member("ownerId", ownerId);
        member("ownerType", ownerType);
    }
};
