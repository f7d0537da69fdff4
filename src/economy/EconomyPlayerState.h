/*
 * Implements the player state's economy interface without fields of its own, so that the player
 * state can reach the economy through PlayerStateEconomy alone. The const methods answer
 * questions; the others roll, validate or grant.
 */
#pragma once

#include "playerstate/needs/PlayerStateEconomy.h"

/// The economy as the player state sees it: the reward catalogue, the level table and settings of the progression
/// manager, the wallets, and the reward manager's grants.
class EconomyPlayerState : public PlayerStateEconomy {
public:
    QList<CatalogueTile> Unlockables() const override;
    QList<CatalogueCard> Shards() const override;
    // None when the id has no tile or the tile has no settings for this user state.
    std::optional<ShardRarityThresholdSettings>
    GetCurrentThresholdSettingsForUnlockable(const QString& unlockableId,
                                             const MvPrivateUserStateData& data) const override;
    QList<HandyHintSettings> HandyHintSettingsList() const override;
    QList<QList<Global::EventReward>> LevelRewards() const override;
    // True once the diamond, coin and dust wallets are set and at least one product is known.
    bool WalletsAndCatalogueLoaded() const override;
    int GetUnlockedAlbumIndex(const MvPrivateUserStateData& data) const override;
    // None means that no such box was found, which differs from a roll that gives an empty list.
    std::optional<QList<Global::EventReward>> RollLootBox(const QString& lootBoxId) override;
    QList<Global::EventReward> ValidateMergeRewardsList(const QList<Global::EventReward>& rewards,
                                                        MvPrivateUserStateData& data) override;
    void ValidateGenericTileBuckets(MvPrivateUserStateData& data) override;
    bool AllGenericTilesWithShardsAcquired(const MvPrivateUserStateData& data) const override;
    void SetTotalRewardBadgeLevel() override;
    // Does nothing while there is no reward manager.
    void AwardVariousDirect(const QList<Global::EventReward>& rewards, const QString& fromLocation,
                            const QString& linkId, const std::shared_ptr<MvPrivateUserStateData>& data,
                            bool triggerUiUpdate) override;
};
