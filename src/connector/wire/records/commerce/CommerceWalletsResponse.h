#pragma once

#include "connector/wire/CachedResponse.h"
#include "connector/wire/records/commerce/CommerceWallet.h"

/// A set of wallets.
struct CommerceWalletsResponse : CachedResponse {
    QList<CommerceWallet> wallet;

    QString CacheIdentifier() const override { return QStringLiteral("CommerceWalletsResponse"); }

    void Members(JsonMembers& member) override
    {
        CachedResponse::Members(member);
        member("wallet", wallet);
    }
};
