#pragma once

#include "connector/wire/CachedResponse.h"

/// One wallet of the user, cached per currency.
struct CommerceWallet : CachedResponse {
    qint64 userId = 0;
    qint32 applicationId = 0;
    qint32 currency = 0;
    qint64 amount = 0;
    qint64 autoRefillTimestamp = 0;

    QString CacheIdentifier() const override { return QStringLiteral("CommerceWallet_") + QString::number(currency); }

    QString ToString() const;

    void Members(JsonMembers& member) override
    {
        CachedResponse::Members(member);
        member("userId", userId);
        member("applicationId", applicationId);
        member("currency", currency);
        member("amount", amount);
        member("autoRefillTimestamp", autoRefillTimestamp);
    }
};
