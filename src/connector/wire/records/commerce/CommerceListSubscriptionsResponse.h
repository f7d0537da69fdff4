#pragma once

#include "connector/wire/CachedResponse.h"
#include "connector/wire/records/commerce/CommerceSubscription.h"

/// The catalogue's subscriptions as a cacheable part.
struct CommerceListSubscriptionsResponse : CachedResponse {
    QList<CommerceSubscription> subscriptions;

    QString CacheIdentifier() const override { return QStringLiteral("commerceSubscriptionResponse"); }

    void Members(JsonMembers& member) override
    {
        CachedResponse::Members(member);
        member("subscriptions", subscriptions, JsonFlag::OneOrMany);
    }
};
