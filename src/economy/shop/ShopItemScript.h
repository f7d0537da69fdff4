#pragma once

#include "economy/ads/AdFreeAfterPurchase.h"

namespace Economy {

/// A product of the shop. What a gem pack's purchase asks about ad-free time lives here.
class ShopItemScript {
public:
    /// The ad-free days that the store product brings; 0 when the setting, its map or the product is missing.
    static float GetAdFreeTime(const QString& productID);
    /// Where the player stands before a gem pack's days are added, against the server clock.
    static AdFreeState GetAdFreeState();
};

} // namespace Economy
