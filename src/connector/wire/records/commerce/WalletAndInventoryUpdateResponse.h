#pragma once

#include "connector/wire/records/Response.h"
#include "connector/wire/records/commerce/CommerceWallet.h"
#include "connector/wire/records/user/Item.h"

/// The user's inventory and wallets after a change.
struct WalletAndInventoryUpdateResponse : Response {
    QList<Item> newInventory;
    QList<CommerceWallet> newBalances;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("newInventory", newInventory, JsonFlag::OneOrMany);
        member("newBalances", newBalances, JsonFlag::OneOrMany);
    }
};
