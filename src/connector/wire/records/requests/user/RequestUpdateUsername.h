/*
 * Changes a username through user/updateUsername and gets a SessionUser back.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/user/SessionUser.h"

class RequestUpdateUsername : public Request<SessionUser> {
public:
    /* There is no separate name field, so the new name has to be set inside this object before
       sending. */
    std::shared_ptr<SessionUser> user;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{
            .uri = "user/updateUsername", .description = "Updates the username for a user", .persisted = true};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<SessionUser>::Members(member);
        member("user", user);
    }
};
