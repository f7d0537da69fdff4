#pragma once

#include "connector/wire/CachedResponse.h"
#include "connector/wire/records/commerce/CommerceDetails.h"
#include "connector/wire/records/commerce/CommerceListOfferProductsResponse.h"
#include "connector/wire/records/commerce/CommerceListProductsResponse.h"
#include "connector/wire/records/commerce/CommerceListSubscriptionsResponse.h"

/// The catalogue in three cacheable parts.
struct CachableCommerceDetails : CachedResponse {
    std::shared_ptr<CommerceListProductsResponse> products;
    std::shared_ptr<CommerceListOfferProductsResponse> offers;
    std::shared_ptr<CommerceListSubscriptionsResponse> subscriptions;

    QString CacheIdentifier() const override { return QStringLiteral("cachableCommerceDetails"); }

    /// Takes an unchanged product list from the store before the details themselves are stored.
    void ExtraCache(BrisolCache& cache) override;
    /// The three parts as one catalogue; the awards stay empty.
    CommerceDetails ToCommerceDetails() const;

    void Members(JsonMembers& member) override
    {
        CachedResponse::Members(member);
        member("products", products);
        member("offers", offers);
        member("subscriptions", subscriptions);
    }
};
