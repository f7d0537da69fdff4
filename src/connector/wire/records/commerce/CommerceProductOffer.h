#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"

struct CommerceProduct;

/// A campaign that offers products. A key is the campaign name, optionally followed by ":" and a version.
struct CommerceProductOffer {
    QString campaignKey;
    QList<QString> productNames;
    qint32 availableItems = 0;
    qint64 offerEnds = 0;
    qint32 limitedSupply = 0;
    QString config;

    /// The end in the device's local time.
    DateTime GetEndDate() const;
    bool HasEndDate() const { return offerEnds != -1; }
    bool HasLimitedSupply() const { return limitedSupply != -1; }
    bool HasAvailableItems() const { return availableItems > 0; }
    bool HasOfferForProduct(const CommerceProduct& product) const;
    /// Null for a missing or empty key.
    QString CampaignName() const;
    QString GetCampaignKeyNoVersion() const;
    QString ToString() const;

    void Members(JsonMembers& member)
    {
        member("campaignKey", campaignKey);
        member("productNames", productNames, JsonFlag::OneOrMany);
        member("availableItems", availableItems);
        member("offerEnds", offerEnds);
        member("limitedSupply", limitedSupply);
        member("config", config);
    }
};
