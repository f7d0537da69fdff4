#pragma once

#include "economy/rewards/ProgressionRewardContainers.h"
#include "economy/rewards/ProgressionRewardTable.h"
#include "game/modes/rewards/EventReward.h"

#include <QList>
#include <QString>

#include <memory>

struct AvatarDataTable;
class EventConfigurationBase;
class MvPrivateUserStateData;
class Random;
class RewardManager;

namespace Economy {
class ProgressionSettings;
}

namespace Economy {

class PvPChestController;
class DailyRewardController;
class SeasonalRewardController;

/// The static reward toolkit: kinds and conversions of rewards, list validation, collection lookups, thresholds
/// and the generic tile buckets. It keeps no state beyond the catalogue it reads.
namespace RewardUtil {

using Tile = std::shared_ptr<ProgressionRewardUnlockable>;
using Tiles = QList<Tile>;
using Rewards = QList<Global::EventReward>;

/// The catalogue; the game's own until one is set.
std::shared_ptr<ProgressionRewardTable> RewardTable();
/// Reads the game's own catalogue on a worker, so that its first use, often in the frame of a server answer, finds
/// it read; a use before the worker is done waits for it.
void ReadRewardTableAhead();
/// The reward manager serves this same catalogue.
void SetRewardTable(std::shared_ptr<ProgressionRewardTable> table);
/// The reward manager, made on first use.
RewardManager* Manager();
/// The progression manager's settings.
std::shared_ptr<Economy::ProgressionSettings> ProgressionSettings();
/// The progression manager's premade avatars; the built-in table while there is no manager.
std::shared_ptr<::AvatarDataTable> AvatarDataTable();
/// The daily gift and the seasonal bundles, the reward manager's controllers.
Economy::DailyRewardController* DailyRewardController();
Economy::SeasonalRewardController* SeasonalRewardController();
/// The daily chest's rules, the reward manager's chest controller.
Economy::PvPChestController* PvPChestController();
int AcquiredTiles(const MvPrivateUserStateData& data);

// Ids (the vocabulary is RewardTerms).
bool IsIdForThemedSet(const QString& id);
QString GetMigratedLootboxName(const QString& idToMatch);
std::shared_ptr<LootboxAndThemedSet> GetLootboxAndSetFromID(const QString& lootboxAndSetID);
std::shared_ptr<LootboxAndThemedSet> GetLootboxAndSetFromID(const QString& lootboxID, const QString& setID);
std::shared_ptr<LootboxAndThemedSet> GetLootboxAndSetFromEventReward(const Global::EventReward& reward);

// Kinds and conversions.
bool IsRewardShardType(const Global::EventReward& reward);
bool IsRewardLootboxType(const Global::EventReward& reward);
bool IsRewardCurrencyChestType(const Global::EventReward& reward);
bool IsRewardCardPackType(const Global::EventReward& reward);
bool IsRewardListSuitableForCardPack(const Rewards& rewards);
ProgressionRewardType GetRewardType(const Global::EventReward& reward);
std::shared_ptr<ProgressionRewardContainer> ConvertToProgressionRewardContainer(const Global::EventReward& reward);
/// The list form also names the four currency chests by their item id.
QList<std::shared_ptr<ProgressionRewardContainer>> ConvertToProgressionRewardContainer(const Rewards& rewards);
Global::EventReward ConvertToEventReward(const ProgressionRewardContainer& reward);
QString GetConsumableImage(ProgressionConsumableType type, const QString& id);
QString GetConsumableImageSmall(ProgressionConsumableType type, const QString& id);
QString GetConsumableImageLarge(ProgressionConsumableType type, const QString& id);
const RarityUiData& GetRarityUiData(Rarity rarity);

// Validation and merging.
/// One entry per kind and item, unrolled cards given definite tiles, nothing that needs no grant. Clears the item
/// id of the caller's plain currency records.
Rewards ValidateMergeRewardsList(Rewards& rewards, MvPrivateUserStateData& data);
bool RewardListHasUngeneratedShards(const Rewards& rewards);
bool RewardListHasRarityShards(const Rewards& rewards);
/// Replaces every card entry by rarity cards, one roll a card. A null generator is seeded from the clock.
void GenerateShardsWithRarity(Rewards& rewards, const ChanceSettings& chanceSettings, Random* random);
/// The themed set named by the first card entry that carries a set id; null when none does.
std::shared_ptr<ThemedUnlockableSet> GetBestThemedSetForDistribution(const Rewards& rewards);
/// The tile that receives a batch of rarity cards: the diploma first, then the set's (or the buckets') tile with
/// the most room for the rarities asked for.
Tile GetBestTileForShardDistribution(const Rewards& rewards, const MvPrivateUserStateData& data,
                                     const std::shared_ptr<ThemedUnlockableSet>& themedSet);
/// Replaces the rarity cards by cards of the chosen tile's shards, and cards beyond complete shards by dust.
void GenerateShardsForTileback(Rewards& rewardsList, const MvPrivateUserStateData& data);
/// The dust that the cards beyond the shard's threshold are worth; none when the catalogue lacks the shard.
std::optional<Global::EventReward> GetDustRewardForShardReward(const Global::EventReward& shardReward,
                                                               const MvPrivateUserStateData& data);

// Collection lookups.
Tile GetUnlockable(const QString& id, ProgressionUnlockableType type = ProgressionUnlockableType::TileBack);
std::shared_ptr<ProgressionRewardConsumable> GetShard(const QString& shardID);
std::shared_ptr<ThemedUnlockableSet> GetThemedSet(const QString& id);
bool UnlockableExists(const QString& id);
bool UnlockableExists(const QString& id, const MvPrivateUserStateData& data);
bool ShardExists(const QString& id);
bool ShardExists(const QString& id, const MvPrivateUserStateData& data);
bool ThemedSetExists(const QString& id);
bool UnlockableAcquired(const QString& id, const MvPrivateUserStateData& data);
QList<QString> GetAllAcquiredUnlockables(const MvPrivateUserStateData& data);
QList<QString> GetAllAcquiredUnlockables(ProgressionUnlockableType type, const MvPrivateUserStateData& data);
int GetShardAmount(const QString& shardID, const MvPrivateUserStateData& data);
std::optional<QList<ShardAndAmount>> GetShardList(const QString& unlockableID, const MvPrivateUserStateData& data);
std::optional<QList<ShardAndAmount>> GetShardList(const Tile& unlockable, const MvPrivateUserStateData& data);
std::optional<QList<ShardAndAmount>> GetCurrentShardsForUnlockable(const QString& unlockableID,
                                                                   const MvPrivateUserStateData& data);
bool IsShardListCompleted(const std::optional<QList<ShardAndAmount>>& shards);
Tile GetUnlockableFromShard(const QString& shardID);
std::shared_ptr<ThemedUnlockableSet> GetThemedSetFromUnlockable(const QString& id);
Tiles GetAllTilesFromThemedSet(const ThemedUnlockableSet& themedSet);
bool IsThemedSetCompleted(const std::shared_ptr<ThemedUnlockableSet>& set, const MvPrivateUserStateData& data);
bool IsThemedSetCompleted(const QString& id, const MvPrivateUserStateData& data);
bool IsThemedSetStarted(const std::shared_ptr<ThemedUnlockableSet>& set, const MvPrivateUserStateData& data);
/// `activeEvents` and `allEvents` are the event controller's lists unless given.
QString GetCurrentEventForThemedSet(const ThemedUnlockableSet& set,
                                    const QList<std::shared_ptr<EventConfigurationBase>>& activeEvents);
QString GetCurrentEventForThemedSet(const ThemedUnlockableSet& set);
/// One (event id, set) pair per catalogue set; the empty id when no journey offers the set.
QList<std::pair<QString, std::shared_ptr<ThemedUnlockableSet>>>
GetCurrentEventsForThemedSets(const QList<std::shared_ptr<EventConfigurationBase>>& allEvents);
QList<std::pair<QString, std::shared_ptr<ThemedUnlockableSet>>> GetCurrentEventsForThemedSets();
int GetAlbumIndex(const QString& unlockableID, const MvPrivateUserStateData& data);
int GetAcquiredAlbumIndex(const MvPrivateUserStateData& data);
int GetUnlockedAlbumIndex(const MvPrivateUserStateData& data);
Tiles GetTilesAvailableInDailyChallenge(QList<int>& claimDays);
/// `levelRewards` is each level's rewards, level 0 first.
Tiles GetTilesAvailableInLeveling(const QList<Rewards>& levelRewards);
/// The tiles of the progression manager's level table.
Tiles GetTilesAvailableInLeveling();
Tiles GetAllAvailableGenericBlastTiles(const MvPrivateUserStateData& data, bool removeCollected,
                                       const QList<Rewards>& levelRewards);
Tile GetCurrentBlastJourneysTile(const MvPrivateUserStateData& data, const QList<Rewards>& levelRewards);

// Collection types, thresholds and buckets.
UnlockableCollectionType GetUnlockableCollectionType(const ProgressionRewardUnlockable& unlockable);
Tiles GetAllTilesOfType(UnlockableCollectionType collectionType, const MvPrivateUserStateData& data);
TileBucketType GetBucketTypeForTile(const ProgressionRewardUnlockable& unlockable);
std::shared_ptr<ShardRarityThresholdSettings>
GetCurrentThresholdSettingsForUnlockable(const ProgressionRewardUnlockable& unlockable,
                                         const MvPrivateUserStateData& data);
int GetShardThreshold(const QString& shardID, const MvPrivateUserStateData& data);
int GetShardAmountReal(const QString& shardID, const MvPrivateUserStateData& data);
float GetUnlockableProgressPercent(const QString& unlockableID, const MvPrivateUserStateData& data);
/// The tiles in progress that the tiles hub shows as albums: those of four cards that the player does not own yet.
Tiles GetAlbumTilesInProgress(const MvPrivateUserStateData& data);
/// The cards held of a tile, summed over its shards, and the cards that complete it: the one count that every
/// screen showing a design's progress shows.
std::pair<int, int> GetUnlockableCardCounts(const ProgressionRewardUnlockable& unlockable,
                                            const MvPrivateUserStateData& data);
Tiles GetAllTilesInProgress(const MvPrivateUserStateData& data);
bool AllGenericTilesWithShardsAcquired(const MvPrivateUserStateData& data);
/// Brings the record's generic buckets to the configured numbers, in memory; the caller stores the record.
void ValidateGenericTileBuckets(MvPrivateUserStateData& data);
std::optional<TileBucket> GetNewBucket(TileBucketType bucketType, const MvPrivateUserStateData& data);
Tile GetNewGenericTileForBucket(TileBucketType bucketType, const MvPrivateUserStateData& data);
Tiles GetAvailableGenericTilesNotInBuckets(const MvPrivateUserStateData& data);
std::shared_ptr<ShardRarityThresholdSettings>
GetNewThresholdSettingsForGenericBucket(TileBucketType bucketType, const ProgressionRewardUnlockable& tileInserted,
                                        const MvPrivateUserStateData& data);
int GetCurrentIndexForGenericBucket(TileBucketType bucketType, const MvPrivateUserStateData& data);
int GetCurrentIndexForGenericBucket(const TileBucket* bucket, const MvPrivateUserStateData& data);
Tile GetCurrentTileForBucketType(TileBucketType bucketType, const MvPrivateUserStateData& data);
const TileBucket* GetCurrentGenericBucketForTile(const ProgressionRewardUnlockable& unlockable,
                                                 const MvPrivateUserStateData& data);
Tiles GetTilesInCurrentGenericBuckets(const MvPrivateUserStateData& data);

// The shop's card stacks.
/// (shard id, cards still missing) for each shard of that rarity on the tiles in progress.
QList<std::pair<QString, int>> GetShardsAndAmountsCollectible(Rarity rarity, const MvPrivateUserStateData& data);
/// The new offer; empties the record's stacks, which the caller replaces with the offer and stores.
QList<CardStackData> GenerateNewCardStacks(MvPrivateUserStateData& data);

} // namespace RewardUtil

} // namespace Economy
