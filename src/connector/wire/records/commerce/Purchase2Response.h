#pragma once

#include "connector/wire/records/Response.h"
#include "connector/wire/records/commerce/CommerceWallet.h"
#include "connector/wire/records/user/SessionUser.h"

/// The user and wallets after a verified purchase.
struct Purchase2Response : Response {
    std::shared_ptr<SessionUser> user;
    QList<CommerceWallet> wallets;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("user", user);
        member("wallets", wallets, JsonFlag::OneOrMany);
    }
};
