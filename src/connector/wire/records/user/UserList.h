#pragma once

#include "connector/wire/records/Response.h"
#include "connector/wire/records/user/User.h"

/// Users read by id or by social-network id.
struct UserList : Response {
    QList<User> user;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("user", user, JsonFlag::OneOrMany);
    }
};
