#pragma once

#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"

#include <QString>

namespace Economy {

/// The ad-free days that come with some gem packs: store product id -> days (fractions count). The server setting
/// "AdFreeAfterPurchase".
struct AdFreeAfterPurchase {
    OrderedMap<QString, float> ProductAdFreeLength;

    void Members(JsonMembers& member) { member("ProductAdFreeLength", ProductAdFreeLength); }
};

/// Where the player stood before a gem pack's ad-free days were added, which picks the popup's text.
enum class AdFreeState {
    None,
    FirstPurchaseBoughtAdFree,
    SubsequentPurchaseBoughtAdFree,
    FirstPurchaseNoAdFree,
    SubsequentPurchaseNoAdFree,
};

} // namespace Economy
