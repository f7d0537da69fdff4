#pragma once

#include "engine/core/Services.h"
#include "playerstate/needs/PlayerStateEconomy.h"
#include "playerstate/records/MvPrivateUserStateData.h"

/// A small catalogue: a common tile with two shards, a rare one with one, and the classic tile.
class FakeEconomy : public PlayerStateEconomy {
public:
    QList<ProgressionRewardUnlockable> unlockables{
        {"TileBack_Classic", ProgressionRarity::Common, {}},
        {"TileBack_Leaf",
         ProgressionRarity::Common,
         {{"Leaf_1", ProgressionRarity::Common}, {"Leaf_2", ProgressionRarity::Rare}}},
        {"TileBack_Comet", ProgressionRarity::Rare, {{"Comet_1", ProgressionRarity::Rare}}},
        {"TileBack_Diploma", ProgressionRarity::Epic, {}},
    };
    QList<HandyHintSettings> hints{{"EditProfile", {1, 2, 3}, false}, {"FindFriend", {1, 2, 3}, true}};
    QList<QList<Global::EventReward>> levels;
    bool loaded = true;
    int albumIndex = -1;
    QHash<QString, QList<Global::EventReward>> lootBoxes;
    QStringList rolled;
    QList<QPair<QString, QList<Global::EventReward>>> grants;

    QList<ProgressionRewardUnlockable> Unlockables() const override { return unlockables; }
    QList<ProgressionRewardConsumable> Shards() const override
    {
        QList<ProgressionRewardConsumable> shards;
        for (const auto& unlockable : unlockables)
            shards.append(unlockable.ShardsToUnlock);
        return shards;
    }
    std::optional<ShardRarityThresholdSettings>
    GetCurrentThresholdSettingsForUnlockable(const QString&, const MvPrivateUserStateData&) const override
    {
        return ShardRarityThresholdSettings{true, 4, 6, 9};
    }
    QList<HandyHintSettings> HandyHintSettingsList() const override { return hints; }
    QList<QList<Global::EventReward>> LevelRewards() const override { return levels; }
    bool WalletsAndCatalogueLoaded() const override { return loaded; }
    int GetUnlockedAlbumIndex(const MvPrivateUserStateData&) const override { return albumIndex; }
    std::optional<QList<Global::EventReward>> RollLootBox(const QString& lootBoxId) override
    {
        rolled.append(lootBoxId);
        return lootBoxes.contains(lootBoxId) ? std::optional(lootBoxes.value(lootBoxId)) : std::nullopt;
    }
    QList<Global::EventReward> ValidateMergeRewardsList(const QList<Global::EventReward>& rewards,
                                                        MvPrivateUserStateData&) override
    {
        return rewards;
    }
    void ValidateGenericTileBuckets(MvPrivateUserStateData&) override {}
    bool AllGenericTilesWithShardsAcquired(const MvPrivateUserStateData&) const override { return false; }
    void SetTotalRewardBadgeLevel() override {}
    void AwardVariousDirect(const QList<Global::EventReward>& rewards, const QString& fromLocation, const QString&,
                            const std::shared_ptr<MvPrivateUserStateData>&, bool) override
    {
        grants.append({fromLocation, rewards});
    }
};

inline FakeEconomy& ProvideEconomy()
{
    return static_cast<FakeEconomy&>(Services::Provide<PlayerStateEconomy>(std::make_shared<FakeEconomy>()));
}
