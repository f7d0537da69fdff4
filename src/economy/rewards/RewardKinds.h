#pragma once

// The kinds that name what a reward is. Stored as their numbers.
namespace Economy {

enum class ProgressionRewardType { None = 0, Consumable = 1, Unlockable = 2 };

enum class ProgressionConsumableType {
    Ticket = 0,
    Gem = 1,
    XP = 2,
    CurrencyChestBronze = 3,
    CurrencyChestSilver = 4,
    CurrencyChestGold = 5,
    CurrencyChestPlatinum = 6,
    ShardRare = 7,
    ShardEpic = 8,
    Shard = 9,
    Lootbox = 10,
    CraftingDust = 11,
    ShardCommon = 12,
    CardPackCommon = 13,
    CardPackRare = 14,
    CardPackEpic = 15,
};

enum class ProgressionUnlockableType { TileBack = 0 };

enum class Rarity { Common = 0, Rare = 1, Epic = 2 };

enum class UnlockableCollectionType { Generic = 0, Themed = 1, Independent = 2 };

} // namespace Economy
