/*
 * Provides an in-memory economy for player state tests, with a small catalogue and answers that a
 * test sets through public fields. Queries return those fields, loot box rolls and direct awards
 * are written down for later checks, and the validation steps change nothing. ProvideEconomy()
 * registers a new instance as the PlayerStateEconomy service and hands it back for setting up.
 */
#pragma once

#include "engine/core/Services.h"
#include "playerstate/needs/PlayerStateEconomy.h"
#include "playerstate/records/MvPrivateUserStateData.h"

/// A catalogue tile of that name and rarity with cards of the given names and rarities.
inline CatalogueTile FakeTile(const QString& name, Economy::Rarity rarity,
                              const QList<std::pair<QString, Economy::Rarity>>& cards = {})
{
    auto tile = std::make_shared<Economy::ProgressionRewardUnlockable>();
    tile->UnlockableName = name;
    tile->Rarity = rarity;
    for (const auto& [cardName, cardRarity] : cards) {
        auto card = std::make_shared<Economy::ProgressionRewardConsumable>();
        card->ConsumableName = cardName;
        card->Rarity = cardRarity;
        tile->ShardsToUnlock.append(card);
    }
    return tile;
}

/// A small catalogue: a common tile with two shards, a rare one with one, and the classic tile.
class FakeEconomy : public PlayerStateEconomy {
public:
    // "Classic" and "Diploma" have no shards, so they cover the case of a tile with nothing to
    // collect.
    QList<CatalogueTile> unlockables{
        FakeTile("Classic", Economy::Rarity::Common),
        FakeTile("Leaf", Economy::Rarity::Common,
                 {{"Leaf_1", Economy::Rarity::Common}, {"Leaf_2", Economy::Rarity::Rare}}),
        FakeTile("Comet", Economy::Rarity::Rare, {{"Comet_1", Economy::Rarity::Rare}}),
        FakeTile("Diploma", Economy::Rarity::Epic),
    };
    QList<HandyHintSettings> hints{{"EditProfile", {1, 2, 3}, false}, {"FindFriend", {1, 2, 3}, true}};
    QList<QList<Global::EventReward>> levels;
    bool loaded = true;
    int albumIndex = -1;
    QHash<QString, QList<Global::EventReward>> lootBoxes;
    QStringList rolled;
    QList<QPair<QString, QList<Global::EventReward>>> grants;

    QList<CatalogueTile> Unlockables() const override { return unlockables; }
    // Gathers the cards tile by tile, here Leaf_1, Leaf_2, Comet_1. The list is built anew on each
    // call, so it follows changes a test makes to unlockables.
    QList<CatalogueCard> Shards() const override
    {
        QList<CatalogueCard> shards;
        for (const auto& unlockable : unlockables)
            shards.append(unlockable->ShardsToUnlock);
        return shards;
    }
    std::optional<ShardRarityThresholdSettings>
    GetCurrentThresholdSettingsForUnlockable(const QString&, const MvPrivateUserStateData&) const override
    {
        // The same thresholds for every tile and every user state, so a test can count on 4, 6 and
        // 9 whatever name it asks for.
        return ShardRarityThresholdSettings{true, 4, 6, 9};
    }
    QList<HandyHintSettings> HandyHintSettingsList() const override { return hints; }
    QList<QList<Global::EventReward>> LevelRewards() const override { return levels; }
    bool WalletsAndCatalogueLoaded() const override { return loaded; }
    int GetUnlockedAlbumIndex(const MvPrivateUserStateData&) const override { return albumIndex; }
    std::optional<QList<Global::EventReward>> RollLootBox(const QString& lootBoxId) override
    {
        // Noted before the lookup, so a roll of an unknown id is recorded too. Such an id gives
        // nullopt, while a known box with no rewards gives an empty list.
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
        // Keeps only the location and the rewards. The user state is left untouched, so a test
        // looks for awards in grants and not in the state.
        grants.append({fromLocation, rewards});
    }
};

inline FakeEconomy& ProvideEconomy()
{
    // The cast is valid because the object was made as a FakeEconomy in this same expression. No
    // shared pointer is kept here, so the reference is good only while Services holds the
    // instance.
    return static_cast<FakeEconomy&>(Services::Provide<PlayerStateEconomy>(std::make_shared<FakeEconomy>()));
}
