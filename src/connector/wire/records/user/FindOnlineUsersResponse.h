#pragma once

#include "connector/wire/records/Response.h"
#include "connector/wire/records/user/UserWithStats.h"

/// The users found online.
struct FindOnlineUsersResponse : Response {
    QList<UserWithStats> users;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("users", users, JsonFlag::OneOrMany);
    }
};
