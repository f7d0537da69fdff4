/*
 * Unblocks a user through user/unblockUser.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/user/SessionUser.h"
#include "connector/wire/records/user/User.h"

class RequestUnblockUser : public Request<SessionUser> {
public:
    /* The user to unblock, hence a plain User, while the answer is a SessionUser; don't swap the
       two types. */
    std::shared_ptr<User> user;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "user/unblockUser", .description = "unblocks a user"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<SessionUser>::Members(member);
        member("user", user);
    }
};
