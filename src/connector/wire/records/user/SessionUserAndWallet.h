#pragma once

#include "connector/wire/records/commerce/CommerceWallet.h"
#include "connector/wire/records/user/SessionUser.h"

/// One identified user with its wallets.
struct SessionUserAndWallet {
    std::shared_ptr<SessionUser> user;
    QList<CommerceWallet> wallets;

    void Members(JsonMembers& member)
    {
        member("user", user);
        member("wallets", wallets);
    }
};
