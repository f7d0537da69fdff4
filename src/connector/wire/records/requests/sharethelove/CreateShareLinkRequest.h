/*
 * Asks sharethelove/createLink for a share link, answered with a ShareTheLoveResponse.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/privacy/ShareTheLoveResponse.h"

class CreateShareLinkRequest : public Request<ShareTheLoveResponse> {
public:
    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "sharethelove/createLink", .description = ""};
        return attribute;
    }
    /* The caller has nothing to fill in, as only base members are listed. */
    void Members(JsonMembers& member) override { Request<ShareTheLoveResponse>::Members(member); }
};
