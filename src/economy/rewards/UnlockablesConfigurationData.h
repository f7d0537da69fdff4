#pragma once

#include "economy/rewards/ChanceSettings.h"
#include "economy/rewards/RewardKinds.h"
#include "playerstate/records/CollectionRecords.h"

#include <QList>
#include <QString>

#include <memory>

namespace Economy {

class ProgressionRewardUnlockable;
class ThemedUnlockableSet;

/// The shop's card stacks of one card rarity: how many, how many cards each, and the price in dust or in gems.
struct CardStackSettings {
    int TargetAmountOfStacks = 0;
    int CardAmountAwarded = 0;
    int StackCoinCost = 0;
    int StackGemCost = 0;

    void Members(JsonMembers& member)
    {
        member("TargetAmountOfStacks", TargetAmountOfStacks);
        member("CardAmountAwarded", CardAmountAwarded);
        member("StackCoinCost", StackCoinCost);
        member("StackGemCost", StackGemCost);
    }
};

/// Patches a catalogue tile by id.
struct SerializableUnlockableSettings {
    QString ID;
    Economy::Rarity Rarity = Economy::Rarity::Common;
    std::shared_ptr<ShardRarityThresholdSettings> ShardThresholdSettingsOverride =
        std::make_shared<ShardRarityThresholdSettings>();

    void Members(JsonMembers& member)
    {
        member("ID", ID);
        member("Rarity", Rarity);
        member("ShardThresholdSettingsOverride", ShardThresholdSettingsOverride);
    }
};

/// Patches a catalogue card by id.
struct SerializableConsumableSettings {
    QString ID;
    Economy::Rarity Rarity = Economy::Rarity::Common;

    void Members(JsonMembers& member)
    {
        member("ID", ID);
        member("Rarity", Rarity);
    }
};

/// Patches a themed set by id.
struct SerializableThemedSetSettings {
    QString ID;
    bool IsEventDriven = false;
    std::shared_ptr<ShardRarityThresholdSettings> CommonTileThresholdSettingsOverride =
        std::make_shared<ShardRarityThresholdSettings>();
    std::shared_ptr<ShardRarityThresholdSettings> RareTileThresholdSettingsOverride =
        std::make_shared<ShardRarityThresholdSettings>();
    std::shared_ptr<ShardRarityThresholdSettings> EpicTileThresholdSettingsOverride =
        std::make_shared<ShardRarityThresholdSettings>();

    void Members(JsonMembers& member)
    {
        member("ID", ID);
        member("IsEventDriven", IsEventDriven);
        member("CommonTileThresholdSettingsOverride", CommonTileThresholdSettingsOverride);
        member("RareTileThresholdSettingsOverride", RareTileThresholdSettingsOverride);
        member("EpicTileThresholdSettingsOverride", EpicTileThresholdSettingsOverride);
    }
};

using ThresholdSettings = std::shared_ptr<ShardRarityThresholdSettings>;

/// How the collection is tuned: card rarity outside loot boxes, thresholds, buckets, dust worth, card stacks, and
/// patches of the catalogue by id. Members absent from a server record keep these defaults.
class UnlockablesConfigurationData {
public:
    ChanceSettings NonLootboxChanceSettings;
    ThresholdSettings CommonTileThresholdSettings = std::make_shared<ShardRarityThresholdSettings>();
    ThresholdSettings RareTileThresholdSettings = std::make_shared<ShardRarityThresholdSettings>();
    ThresholdSettings EpicTileThresholdSettings = std::make_shared<ShardRarityThresholdSettings>();
    QList<ThresholdSettings> OverrideTileThresholdSettingsCommonA;
    QList<ThresholdSettings> OverrideTileThresholdSettingsCommonBAndRare;
    QList<ThresholdSettings> OverrideTileThresholdSettingsRare;
    QList<ThresholdSettings> OverrideTileThresholdSettingsEpic;
    int AmountOfCommonABucketsToCollect = 1;
    int AmountOfCommonBAndRareBucketsToCollect = 1;
    int AmountOfRareBucketsToCollect = 1;
    int AmountOfEpicBucketsToCollect = 1;
    int ShardGenCommonDuplicateWorth = 5;
    int ShardGenRareDuplicateWorth = 10;
    int ShardGenEpicDuplicateWorth = 100;
    CardStackSettings CardStackCommonSettings;
    CardStackSettings CardStackRareSettings;
    CardStackSettings CardStackEpicSettings;
    int CardStackManualRefreshGemCost = 100;
    int CardStackManualRefreshDailyMax = 1;
    int CardStacksHoursToRefresh = 24;
    QList<SerializableUnlockableSettings> UnlockableSettings;
    QList<SerializableConsumableSettings> ShardSettings;
    QList<SerializableThemedSetSettings> ThemedSetSettings;

    /// Rebuilds the three patch lists from the catalogue, for export; event-driven is not written.
    void PopuplateConfigurationForExport(const QList<std::shared_ptr<ProgressionRewardUnlockable>>& unlockables,
                                         const QList<std::shared_ptr<ThemedUnlockableSet>>& themedSets);

    void Members(JsonMembers& member);
};

/// A card and the player's count of it (-1 when complete or unknown).
struct ShardAndAmount {
    ShardAndAmount() = default;
    ShardAndAmount(const QString& shardId, int shardAmount) : ShardID(shardId), ShardAmount(shardAmount) {}
    QString ShardID;
    int ShardAmount = 0;

    bool operator==(const ShardAndAmount&) const = default;
};

// The usage record of rewarded videos, RewardedAdUsage, is the save data's own.

} // namespace Economy
