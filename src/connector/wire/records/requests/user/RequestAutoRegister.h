/*
 * Registers a new user through user/autoRegister and is answered with a SessionUser.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/user/SessionUser.h"

class RequestAutoRegister : public Request<SessionUser> {
public:
    std::shared_ptr<SessionUser> user;
    bool applicationSpecific = false;
    bool userTransfer = false;
    /* Starts false, so acceptance of the terms is reported only when the caller sets it. */
    bool acceptedTerms = false;

    const APIAttribute& GetAttribute() const override
    {
        /* Login isn't required, because a user who is still to be registered has no session yet. */
        static const APIAttribute attribute{
            .uri = "user/autoRegister", .description = "Auto registers a new user.", .requiresLogin = false};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<SessionUser>::Members(member);
        member("user", user);
        member("applicationSpecific", applicationSpecific);
        member("userTransfer", userTransfer);
        member("acceptedTerms", acceptedTerms);
    }
};
