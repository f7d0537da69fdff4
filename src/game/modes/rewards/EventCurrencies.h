#pragma once

namespace Global {

/// What a reward pays or a cost asks. Stored as its number.
enum class EventCurrencies {
    None = 0,
    Ticket = 1,
    Gem = 2,
    XP = 3,
    LevelRequirement = 4, ///< not a price: in an entry cost, the amount is the lowest player level
    CurrencyChestSilver = 5,
    TileBack = 6, ///< a tile design, named by the item id
    ShardCommon = 7,
    CurrencyChestGold = 8,
    ShardRare = 9,
    ShardEpic = 10,
    Shard = 11, ///< shards of one item, named by the item id
    CurrencyChestBronze = 12,
    CurrencyChestPlatinum = 13,
    Lootbox = 14, ///< named by the item id
    CraftingDust = 15,
    CardPackCommon = 16,
    CardPackRare = 17,
    CardPackEpic = 18,
};

} // namespace Global
