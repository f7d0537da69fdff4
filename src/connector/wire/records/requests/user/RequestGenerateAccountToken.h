/*
 * Asks user/generateAccountToken for a token that moves the account to a new device, where
 * RequestReadUserWithAccountToken can redeem it.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/user/AccountTokenResponse.h"

class RequestGenerateAccountToken : public Request<AccountTokenResponse> {
public:
    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "user/generateAccountToken",
                                            .description = "Generates a token used to migrate to a new device"};
        return attribute;
    }
    /* Adds no field to the JSON. */
    void Members(JsonMembers& member) override { Request<AccountTokenResponse>::Members(member); }
};
