#pragma once

#include "connector/wire/CachedResponse.h"
#include "connector/wire/records/PresentList.h"
#include "connector/wire/records/commerce/CommerceAward.h"
#include "connector/wire/records/commerce/CommerceProduct.h"
#include "connector/wire/records/commerce/CommerceProductOffer.h"
#include "connector/wire/records/commerce/CommerceSubscription.h"
#include "engine/core/DateTime.h"

#include <optional>

/// The store catalogue: products, awards, offers and subscriptions.
struct CommerceDetails : CachedResponse {
    QList<CommerceProduct> products;
    QList<CommerceAward> awards;
    QList<CommerceProductOffer> offers;
    QList<CommerceSubscription> subscriptions;
    /// Whether the answer carried each list: the stored catalogue keeps a list that an answer leaves out.
    bool hasProducts = false;
    bool hasAwards = false;
    bool hasOffers = false;
    bool hasSubscriptions = false;

    QString CacheIdentifier() const override { return QStringLiteral("commerceDetails"); }

    /// By name, or failing that by store id; each product is tried on both before the next. Null when none matches.
    const CommerceProduct* GetProduct(const QString& name) const;
    bool HasProducts() const { return !products.isEmpty(); }
    bool HasOffers() const { return !offers.isEmpty(); }
    bool HasTimeLimitedOffer() const;
    bool HasOfferForProduct(const QString& name) const;
    bool HasOfferForProduct(const CommerceProduct& product) const { return HasOfferForProduct(product.name); }
    const CommerceProductOffer* GetOfferForProduct(const CommerceProduct& product) const;
    const CommerceProductOffer* GetOfferWithCampainKey(const QString& campaignKey) const;
    bool HasBundleForProduct(const CommerceProduct& product) const;
    /// The latest end among the offers that end; the first of equal ends wins.
    std::optional<DateTime> GetFurthestOfferEndDate() const;

    void Members(JsonMembers& member) override
    {
        CachedResponse::Members(member);
        PresentList(member, "products", products, hasProducts, JsonFlag::OneOrMany);
        PresentList(member, "awards", awards, hasAwards, JsonFlag::OneOrMany);
        PresentList(member, "offers", offers, hasOffers, JsonFlag::OneOrMany);
        PresentList(member, "subscriptions", subscriptions, hasSubscriptions, JsonFlag::OneOrMany);
    }
};
