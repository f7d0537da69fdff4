#pragma once

#include "connector/wire/records/Response.h"
#include "connector/wire/records/commerce/CommerceWallet.h"

/// The wallets of the currencies asked for.
struct GetMultipleBalancesResponse : Response {
    QList<CommerceWallet> wallet;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("wallet", wallet, JsonFlag::OneOrMany);
    }
};
