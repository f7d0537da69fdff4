#pragma once

#include "connector/wire/records/PresentList.h"
#include "connector/wire/records/Response.h"
#include "connector/wire/records/commerce/CommerceWallet.h"
#include "connector/wire/records/user/Item.h"

/// The user's inventory and wallets after a change.
struct WalletAndInventoryUpdateResponse : Response {
    QList<Item> newInventory;
    QList<CommerceWallet> newBalances;
    /// Whether the answer carried the inventory: an empty one means that nothing is left.
    bool hasNewInventory = false;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        PresentList(member, "newInventory", newInventory, hasNewInventory, JsonFlag::OneOrMany);
        member("newBalances", newBalances, JsonFlag::OneOrMany);
    }
};
