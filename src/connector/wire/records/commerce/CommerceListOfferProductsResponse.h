#pragma once

#include "connector/wire/CachedResponse.h"
#include "connector/wire/records/commerce/CommerceProductOffer.h"

/// The catalogue's offers as a cacheable part.
struct CommerceListOfferProductsResponse : CachedResponse {
    QList<CommerceProductOffer> offers;

    QString CacheIdentifier() const override { return QStringLiteral("commerceOfferProductsResponse"); }

    void Members(JsonMembers& member) override
    {
        CachedResponse::Members(member);
        member("offers", offers, JsonFlag::OneOrMany);
    }
};
