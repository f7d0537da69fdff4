/*
 * Attributes an installation to a link reference through sharethelove/attributeInstallation,
 * answered with a plain Response.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/Response.h"

class CreateInstallationAttributionRequest : public Request<Response> {
public:
    QString linkReference;
    /* Befriending is opt-in: a caller that leaves this alone sends false, so the attribution is
       requested without it. */
    bool beFriends = false;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "sharethelove/attributeInstallation",
                                            .description = "client controlled installation attribution"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<Response>::Members(member);
        member("linkReference", linkReference);
        member("beFriends", beFriends);
    }
};
