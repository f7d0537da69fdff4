#pragma once

#include "economy/rewards/ProgressionRewardUnlockable.h"
#include "game/modes/rewards/EventReward.h"
#include "playerstate/records/CollectionRecords.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

class MvPrivateUserStateData;

using CatalogueTile = std::shared_ptr<Economy::ProgressionRewardUnlockable>;
using CatalogueCard = std::shared_ptr<Economy::ProgressionRewardConsumable>;

/// A tiered handy hint's settings, as the progression settings carry them.
struct HandyHintSettings {
    QString HintName = "Hint";
    QList<int> Tiers = {0};
    bool LoopLastTier = false;
    bool Enabled = true;
    QString TierDescription = "This is what the tier numbers mean.";
    bool AllowDisplayOnPopups = false;
    QList<QString> CompletionDependencies;

    void Members(JsonMembers& member)
    {
        member("HintName", HintName);
        member("Enabled", Enabled);
        member("TierDescription", TierDescription);
        member("Tiers", Tiers);
        member("LoopLastTier", LoopLastTier);
        member("AllowDisplayOnPopups", AllowDisplayOnPopups);
        member("CompletionDependencies", CompletionDependencies);
    }
};

/// What the player state needs of the economy: the reward catalogue, the level table, the hint settings, the
/// wallets and the grants. The game provides it through Services; until it does, nothing that needs the catalogue
/// is repaired, so a record is never trimmed against an empty one.
class PlayerStateEconomy {
public:
    virtual ~PlayerStateEconomy() = default;

    virtual QList<CatalogueTile> Unlockables() const = 0;
    virtual QList<CatalogueCard> Shards() const = 0;
    /// The thresholds that apply to the unlockable for this player; none for the independent collection.
    virtual std::optional<ShardRarityThresholdSettings>
    GetCurrentThresholdSettingsForUnlockable(const QString& unlockableId, const MvPrivateUserStateData& data) const = 0;
    virtual QList<HandyHintSettings> HandyHintSettingsList() const = 0;
    /// Each level's rewards, level 0 first.
    virtual QList<QList<Global::EventReward>> LevelRewards() const = 0;

    /// The gem, coin and dust wallets and the shop's products are all loaded.
    virtual bool WalletsAndCatalogueLoaded() const = 0;
    virtual int GetUnlockedAlbumIndex(const MvPrivateUserStateData& data) const = 0;
    /// The rewards of one opening of a legacy loot box; none when no loot box has that id.
    virtual std::optional<QList<Global::EventReward>> RollLootBox(const QString& lootBoxId) = 0;
    /// Rewards of one kind summed into one.
    virtual QList<Global::EventReward> ValidateMergeRewardsList(const QList<Global::EventReward>& rewards,
                                                                MvPrivateUserStateData& data) = 0;
    virtual void ValidateGenericTileBuckets(MvPrivateUserStateData& data) = 0;
    virtual bool AllGenericTilesWithShardsAcquired(const MvPrivateUserStateData& data) const = 0;
    virtual void SetTotalRewardBadgeLevel() = 0;
    /// Grants without a popup, into `data`, and stores it.
    virtual void AwardVariousDirect(const QList<Global::EventReward>& rewards, const QString& fromLocation,
                                    const QString& linkId, const std::shared_ptr<MvPrivateUserStateData>& data,
                                    bool triggerUiUpdate) = 0;

    // Catalogue look-ups on top of the lists above.
    /// Null when the catalogue lacks the id.
    CatalogueTile GetUnlockable(const QString& id) const;
    bool UnlockableExists(const QString& id) const { return GetUnlockable(id) != nullptr; }
    bool ShardExists(const QString& id) const;
    /// False, with a warning, when the catalogue or the record lacks the id.
    bool UnlockableAcquired(const QString& id, const MvPrivateUserStateData& data) const;
    /// The record's count, or -1 when the catalogue or the record lacks the shard.
    int GetShardAmount(const QString& shardId, const MvPrivateUserStateData& data) const;
    /// The unlockable's shard ids; none when the record does not know the unlockable.
    std::optional<QList<QString>> GetCurrentShardsForUnlockable(const QString& id,
                                                                const MvPrivateUserStateData& data) const;
    /// True when every shard of the unlockable is complete (at -1), or it has none.
    bool IsShardListCompleted(const Economy::ProgressionRewardUnlockable& unlockable,
                              const MvPrivateUserStateData& data) const;
    /// Owned tilebacks other than the classic ones.
    QList<QString> GetAllAcquiredUnlockables(const MvPrivateUserStateData& data) const;

private:
    /// The catalogue's ids, made again whenever a list is another than the one they were made from (a list that
    /// changes is another, since the copy kept here shares it), so that a look-up does not build every id anew.
    struct Ids {
        QList<CatalogueTile> tiles;
        QList<CatalogueCard> cards;
        QHash<QString, CatalogueTile> tilesById;
        QSet<QString> cardIds;
    };
    const Ids& CatalogueIds() const;

    mutable Ids _ids;
};

/// The provided one, or null while the economy is not there.
PlayerStateEconomy* PlayerEconomy();
