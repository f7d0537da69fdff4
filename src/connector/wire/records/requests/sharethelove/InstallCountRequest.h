/*
 * Asks sharethelove/installCount for the install count, answered with an InstallCountResponse.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/privacy/InstallCountResponse.h"

class InstallCountRequest : public Request<InstallCountResponse> {
public:
    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "sharethelove/installCount", .description = ""};
        return attribute;
    }
    /* Takes no filter: only the members of the base are listed here. */
    void Members(JsonMembers& member) override { Request<InstallCountResponse>::Members(member); }
};
