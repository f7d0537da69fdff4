/*
 * Turns the collection's tuning data into patch lists and JSON. PopuplateConfigurationForExport
 * refills the three patch lists from the catalogue objects it is given, and Members hands every
 * field to the JSON layer. An export therefore has to refill first and write second, or it writes
 * the lists as they last stood. The refill leaves the thresholds, bucket counts, worths and card
 * stack settings alone.
 */
#include "economy/rewards/UnlockablesConfigurationData.h"

#include "economy/rewards/ProgressionRewardUnlockable.h"
#include "economy/rewards/ThemedUnlockableSet.h"

namespace Economy {

void UnlockablesConfigurationData::PopuplateConfigurationForExport(
    const QList<std::shared_ptr<ProgressionRewardUnlockable>>& unlockables,
    const QList<std::shared_ptr<ThemedUnlockableSet>>& themedSets)
{
    // Emptied first, so that a repeated export does not list its entries twice.
    UnlockableSettings.clear();
    ShardSettings.clear();
    ThemedSetSettings.clear();
    for (const auto& tile : unlockables) {
        // The entries are brace-initialised by position, so the values must keep the order in
        // which the struct declares its fields.
        UnlockableSettings.append({tile->UnlockableID(), tile->Rarity, tile->ShardThresholdSettingsOverride});
        // Cards are reached through the tiles they unlock: a tile with four cards adds one tile
        // entry and four card entries.
        for (const auto& shard : tile->ShardsToUnlock)
            ShardSettings.append({shard->ConsumableID(), shard->Rarity});
    }
    // The threshold pointers are shared with the set, not deep-copied, so a later change to the
    // set's thresholds shows in the entry too.
    for (const auto& set : themedSets)
        ThemedSetSettings.append({set->ID(), false, set->CommonTileThresholdSettingsOverride,
                                  set->RareTileThresholdSettingsOverride, set->EpicTileThresholdSettingsOverride});
}

void UnlockablesConfigurationData::Members(JsonMembers& member)
{
    member("NonLootboxChanceSettings", NonLootboxChanceSettings);
    member("CommonTileThresholdSettings", CommonTileThresholdSettings);
    member("RareTileThresholdSettings", RareTileThresholdSettings);
    member("EpicTileThresholdSettings", EpicTileThresholdSettings);
    member("OverrideTileThresholdSettingsCommonA", OverrideTileThresholdSettingsCommonA);
    member("OverrideTileThresholdSettingsCommonBAndRare", OverrideTileThresholdSettingsCommonBAndRare);
    member("OverrideTileThresholdSettingsRare", OverrideTileThresholdSettingsRare);
    member("OverrideTileThresholdSettingsEpic", OverrideTileThresholdSettingsEpic);
    member("AmountOfCommonABucketsToCollect", AmountOfCommonABucketsToCollect);
    member("AmountOfCommonBAndRareBucketsToCollect", AmountOfCommonBAndRareBucketsToCollect);
    member("AmountOfRareBucketsToCollect", AmountOfRareBucketsToCollect);
    member("AmountOfEpicBucketsToCollect", AmountOfEpicBucketsToCollect);
    member("ShardGenCommonDuplicateWorth", ShardGenCommonDuplicateWorth);
    member("ShardGenRareDuplicateWorth", ShardGenRareDuplicateWorth);
    member("ShardGenEpicDuplicateWorth", ShardGenEpicDuplicateWorth);
    member("CardStackCommonSettings", CardStackCommonSettings);
    member("CardStackRareSettings", CardStackRareSettings);
    member("CardStackEpicSettings", CardStackEpicSettings);
    member("CardStackManualRefreshGemCost", CardStackManualRefreshGemCost);
    member("CardStackManualRefreshDailyMax", CardStackManualRefreshDailyMax);
    member("CardStacksHoursToRefresh", CardStacksHoursToRefresh);
    member("UnlockableSettings", UnlockableSettings);
    member("ShardSettings", ShardSettings);
    member("ThemedSetSettings", ThemedSetSettings);
}

} // namespace Economy
