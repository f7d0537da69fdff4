/*
 * Updates a user from free-form JSON through user/updateUser.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/user/SessionUser.h"

class RequestUpdateUserDict : public Request<SessionUser> {
public:
    /* A JsonValue instead of a SessionUser, so the caller decides which keys are present; misspelt
       keys aren't caught at compile time. */
    JsonValue user;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{
            .uri = "user/updateUser", .description = "Updates the user using a dictionary", .persisted = true};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<SessionUser>::Members(member);
        member("user", user);
    }
};
