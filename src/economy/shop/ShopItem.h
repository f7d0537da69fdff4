/*
 * Holds one shop offer as plain data whose defaults describe a free gem-priced item; Members pairs
 * each field with its JSON key, so a renamed key no longer matches the server's data.
 */
#pragma once

#include "backend/CorvaneConfig.h"
#include "engine/core/Json.h"
#include "game/modes/rewards/EventReward.h"

namespace Economy {

/// One card-pack or loot-box offer of the server's "ShopItems".
struct ShopItem {
    Global::EventReward SaleItem;
    CorvaneConfig::CurrencyId PurchaseCurrency = CorvaneConfig::CurrencyId::Gem;
    int Cost = 0;
    bool DynamicSets = false;

    void Members(JsonMembers& member)
    {
        member("SaleItem", SaleItem);
        member("PurchaseCurrency", PurchaseCurrency);
        member("Cost", Cost);
        member("DynamicSets", DynamicSets);
    }
};

} // namespace Economy
