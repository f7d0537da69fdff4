#pragma once

#include "connector/wire/records/Response.h"
#include "connector/wire/records/user/SessionUserAndWallet.h"

/// Every account that matches the ids given to the identify call.
struct IdentifyResponse : Response {
    QList<SessionUserAndWallet> users;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("users", users, JsonFlag::OneOrMany);
    }
};
