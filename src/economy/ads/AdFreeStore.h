#pragma once

#include "engine/core/Event.h"

#include <QString>

#include <optional>

struct ProductData;

namespace Economy {

/// What the ad-free screens need of the store purchaser: the backend's ad-free product, the store's price of a
/// product, the purchase of the ad-free product, and the news of ad-free time gained: true after a store purchase
/// of the product (one calendar month), false after a gem pack's bonus. Provided through Services; the store
/// purchaser's IAPAdFreeStore is the game's.
class AdFreeStore {
public:
    virtual ~AdFreeStore() = default;

    /// None while the backend has not named it.
    virtual const ProductData* AdFreeProduct() const = 0;
    /// The store's localised price of the product; none while the store does not know it.
    virtual std::optional<QString> GetProductPrice(const QString& storeId) const = 0;
    virtual void PurchaseAdFreePack() = 0;

    Event<bool> AdFreePurchased;

    /// The provided one, or null.
    static AdFreeStore* Find();
    /// The store's price of the ad-free product, when both are known.
    static std::optional<QString> AdFreePrice();
};

} // namespace Economy
