// The collection half of the reward toolkit: lookups, thresholds, progress and the generic tile buckets.
#include "economy/progression/ProgressionManager.h"
#include "economy/rewards/RewardTerms.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/modes/EventRuntime.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"

#include <algorithm>
#include <stdexcept>

namespace Economy::RewardUtil {

using Global::EventCurrencies;

namespace {

// Reads an ID the record does not list as not owned, without the warning that UnlockableAcquired
// logs.
bool Owned(const MvPrivateUserStateData& data, const QString& id)
{
    return data.Unlockables.value(id, false);
}

Tile FindTile(const QString& id)
{
    return RewardTable()->FindUnlockable(id);
}

// Picks the settings by the rarity of the tile, not of a shard. A value outside the three rarities
// gives null, which callers treat differently: the themed lookup throws, while a new bucket falls
// back to blank settings.
std::shared_ptr<ShardRarityThresholdSettings> GlobalSettings(Rarity rarity)
{
    const auto& config = *RewardTable()->UnlockablesConfigurationData;
    switch (rarity) {
    case Rarity::Common:
        return config.CommonTileThresholdSettings;
    case Rarity::Rare:
        return config.RareTileThresholdSettings;
    case Rarity::Epic:
        return config.EpicTileThresholdSettings;
    }
    return nullptr;
}

// Second half of the lookup: the settings were chosen for the tile, and the rarity here is that of
// the shard. An epic tile's common shard therefore takes CommonShardThreshold from the epic tile
// settings.
int ThresholdOf(const ShardRarityThresholdSettings& settings, Rarity rarity)
{
    switch (rarity) {
    case Rarity::Common:
        return settings.CommonShardThreshold;
    case Rarity::Rare:
        return settings.RareShardThreshold;
    case Rarity::Epic:
        return settings.EpicShardThreshold;
    }
    throw Exception("rarity out of range");
}

// Guards the four-element arrays that are indexed by bucket type, names in BucketName and counts
// in ValidateGenericTileBuckets. It relies on Epic being the highest value, so a new type needs
// the check and both arrays extended.
void CheckBucketType(TileBucketType type)
{
    if (int(type) < 0 || int(type) > int(TileBucketType::Epic))
        throw Exception("bucketType out of range");
}

QString BucketName(TileBucketType type)
{
    CheckBucketType(type);
    static const QString names[] = {"CommonA", "CommonBAndRare", "Rare", "Epic"};
    return names[int(type)];
}

int ConfiguredBuckets(TileBucketType type)
{
    const auto& config = *RewardTable()->UnlockablesConfigurationData;
    switch (type) {
    case TileBucketType::CommonA:
        return config.AmountOfCommonABucketsToCollect;
    case TileBucketType::CommonBAndRare:
        return config.AmountOfCommonBAndRareBucketsToCollect;
    case TileBucketType::Rare:
        return config.AmountOfRareBucketsToCollect;
    case TileBucketType::Epic:
        return config.AmountOfEpicBucketsToCollect;
    }
    throw Exception("bucketType out of range");
}

// Hands out a reference into the configuration rather than a copy. Position in the list matters:
// GetNewThresholdSettingsForGenericBucket indexes it by how many tiles of the type are already
// owned.
const QList<ThresholdSettings>& OverrideList(TileBucketType type)
{
    const auto& config = *RewardTable()->UnlockablesConfigurationData;
    switch (type) {
    case TileBucketType::CommonA:
        return config.OverrideTileThresholdSettingsCommonA;
    case TileBucketType::CommonBAndRare:
        return config.OverrideTileThresholdSettingsCommonBAndRare;
    case TileBucketType::Rare:
        return config.OverrideTileThresholdSettingsRare;
    case TileBucketType::Epic:
        return config.OverrideTileThresholdSettingsEpic;
    }
    throw Exception("bucketType out of range");
}

} // namespace

// --- Existence and ownership ---

Tile GetUnlockable(const QString& id, ProgressionUnlockableType type)
{
    return RewardTable()->GetUnlockable(id, type);
}

std::shared_ptr<ProgressionRewardConsumable> GetShard(const QString& shardID)
{
    return RewardTable()->GetShard(shardID);
}

std::shared_ptr<ThemedUnlockableSet> GetThemedSet(const QString& id)
{
    return RewardTable()->GetThemedSet(id);
}

bool UnlockableExists(const QString& id)
{
    return RewardTable()->UnlockableExists(id);
}

bool UnlockableExists(const QString& id, const MvPrivateUserStateData& data)
{
    return RewardTable()->UnlockableExists(id, data);
}

bool ShardExists(const QString& id)
{
    return RewardTable()->ShardExists(id);
}

bool ShardExists(const QString& id, const MvPrivateUserStateData& data)
{
    return RewardTable()->ShardExists(id, data);
}

bool ThemedSetExists(const QString& id)
{
    return RewardTable()->ThemedSetExists(id);
}

// An ID that does not exist for this player is logged and counts as not acquired, so probing with
// uncertain IDs fills the log.
bool UnlockableAcquired(const QString& id, const MvPrivateUserStateData& data)
{
    if (UnlockableExists(id, data))
        return data.Unlockables.value(id);
    Log::Warning("[RewardUtil]: Unlockable doesn't exist - " + id);
    return false;
}

QList<QString> GetAllAcquiredUnlockables(const MvPrivateUserStateData& data)
{
    QList<QString> ids;
    // The record also holds entries set to false, so being listed is not enough; classic IDs are
    // left out even when owned.
    for (auto it = data.Unlockables.begin(); it != data.Unlockables.end(); ++it)
        if (it->second && !it->first.contains(RewardTerms::SUFFIX_ID_UNLOCKABLE_CLASSIC))
            ids.append(it->first);
    return ids;
}

QList<QString> GetAllAcquiredUnlockables(ProgressionUnlockableType type, const MvPrivateUserStateData& data)
{
    QList<QString> ids;
    for (const QString& id : GetAllAcquiredUnlockables(data)) {
        const auto tile = GetUnlockable(id, type);
        // Type and classic suffix are tested on the tile that was found, since the first overload
        // only looked at the ID in the record.
        if (tile && tile->UnlockableType == type &&
            !tile->UnlockableID().contains(RewardTerms::SUFFIX_ID_UNLOCKABLE_CLASSIC))
            ids.append(id);
    }
    return ids;
}

// --- Shards of a tile ---

int GetShardAmount(const QString& shardID, const MvPrivateUserStateData& data)
{
    // This is the raw stored amount. A negative result means either a finished shard or an unknown
    // one; use GetShardAmountReal where a finished shard should count as full.
    return ShardExists(shardID, data) ? data.Shards.value(shardID) : -1;
}

// A null tile gives no list, while a tile without shards gives an empty one. IsShardListCompleted
// takes both as completed.
std::optional<QList<ShardAndAmount>> GetShardList(const Tile& unlockable, const MvPrivateUserStateData& data)
{
    if (!unlockable)
        return std::nullopt;
    QList<ShardAndAmount> list;
    for (const auto& shard : unlockable->ShardsToUnlock)
        list.append({shard->ConsumableID(), GetShardAmount(shard->ConsumableID(), data)});
    return list;
}

std::optional<QList<ShardAndAmount>> GetShardList(const QString& unlockableID, const MvPrivateUserStateData& data)
{
    return GetShardList(GetUnlockable(unlockableID), data);
}

std::optional<QList<ShardAndAmount>> GetCurrentShardsForUnlockable(const QString& unlockableID,
                                                                   const MvPrivateUserStateData& data)
{
    // Checks against the player's data first, so a tile that exists only in the table gives no
    // list, unlike the GetShardList overload that takes an ID.
    if (!UnlockableExists(unlockableID, data))
        return std::nullopt;
    return GetShardList(FindTile(unlockableID), data);
}

// The sign decides, not the threshold: amounts -1, -1 are complete, while -1, 20 are not, even if
// 20 is all the second shard needs. A missing or empty list counts as complete.
bool IsShardListCompleted(const std::optional<QList<ShardAndAmount>>& shards)
{
    if (!shards)
        return true;
    return std::all_of(shards->begin(), shards->end(), [](const ShardAndAmount& s) { return s.ShardAmount < 0; });
}

// Goes from shard to tile and then looks the tile up again by its ID, so the result is whatever
// GetUnlockable gives for it. A shard without a tile gives null.
Tile GetUnlockableFromShard(const QString& shardID)
{
    const Tile tile = RewardTable()->UnlockableOfShard(shardID);
    return tile ? GetUnlockable(tile->UnlockableID()) : nullptr;
}

// --- Themed sets ---

std::shared_ptr<ThemedUnlockableSet> GetThemedSetFromUnlockable(const QString& id)
{
    return RewardTable()->ThemedSetOfUnlockable(id);
}

Tiles GetAllTilesFromThemedSet(const ThemedUnlockableSet& themedSet)
{
    return themedSet.AssociatedTiles;
}

// A set is done when the shard list of each of its tiles is completed; tile ownership is not
// consulted. A null set counts as completed.
bool IsThemedSetCompleted(const std::shared_ptr<ThemedUnlockableSet>& set, const MvPrivateUserStateData& data)
{
    if (!set)
        return true;
    return std::all_of(set->AssociatedTiles.begin(), set->AssociatedTiles.end(),
                       [&](const Tile& tile) { return IsShardListCompleted(GetShardList(tile, data)); });
}

// An empty ID is not completed, but an ID for which GetThemedSet returns null is, because the null
// set passes the overload above.
bool IsThemedSetCompleted(const QString& id, const MvPrivateUserStateData& data)
{
    return !id.isEmpty() && IsThemedSetCompleted(GetThemedSet(id), data);
}

bool IsThemedSetStarted(const std::shared_ptr<ThemedUnlockableSet>& set, const MvPrivateUserStateData& data)
{
    if (!set)
        return false;
    // One tile with progress above 0 is enough. An owned tile without usable thresholds reports 1
    // and so starts the set as well.
    return std::any_of(set->AssociatedTiles.begin(), set->AssociatedTiles.end(),
                       [&](const Tile& tile) { return GetUnlockableProgressPercent(tile->UnlockableID(), data) > 0; });
}

namespace {

// The cast comes first because ThemedSetID belongs to the journey configuration; events of other
// kinds fail it and do not match.
bool IsJourneyOf(const EventConfigurationBase& event, const QString& setId)
{
    const auto* journey = dynamic_cast<const JourneysEventConfiguration*>(&event);
    return journey && EventUtil::IsJourney(event) && journey->ThemedSetID == setId;
}

} // namespace

// Returns the first match in list order, whereas GetCurrentEventsForThemedSets keeps the last, so
// the two can name different events when several journeys share a set. No match gives an empty
// string.
QString GetCurrentEventForThemedSet(const ThemedUnlockableSet& set,
                                    const QList<std::shared_ptr<EventConfigurationBase>>& activeEvents)
{
    for (const auto& event : activeEvents)
        if (IsJourneyOf(*event, set.ID()))
            return event->EventID();
    return QString("");
}

QString GetCurrentEventForThemedSet(const ThemedUnlockableSet& set)
{
    return GetCurrentEventForThemedSet(set, EventsRuntime().ActiveEvents());
}

QList<std::pair<QString, std::shared_ptr<ThemedUnlockableSet>>> GetCurrentEventsForThemedSets()
{
    // Starts from all events, not just the active ones, because an event-driven set accepts a
    // journey that is not active as long as it is not over.
    return GetCurrentEventsForThemedSets(EventsRuntime().AllEvents());
}

QList<std::pair<QString, std::shared_ptr<ThemedUnlockableSet>>>
GetCurrentEventsForThemedSets(const QList<std::shared_ptr<EventConfigurationBase>>& allEvents)
{
    QList<std::pair<QString, std::shared_ptr<ThemedUnlockableSet>>> pairs;
    for (const auto& set : RewardTable()->ThemedSets) {
        QString id("");
        // The last matching journey in the list wins.
        for (const auto& event : allEvents)
            if (IsJourneyOf(*event, set->ID()) && (set->IsEventDriven ? !event->IsOver() : event->IsActive()))
                id = event->EventID();
        // Sets without a matching journey are kept with an empty ID, so the result has one pair
        // per themed set in table order.
        pairs.append({id, set});
    }
    return pairs;
}

// --- Albums ---

int GetAlbumIndex(const QString& unlockableID, const MvPrivateUserStateData& data)
{
    // The position in the player's album order, or -1 when the tile has no entry there.
    for (int i = 0; i < data.TileAlbumOrderAndData.size(); ++i)
        if (data.TileAlbumOrderAndData[i].UnlockableID == unlockableID)
            return i;
    return -1;
}

// Despite its name this returns a count: the acquired tile backs that have an entry in the album
// order. GetUnlockedAlbumIndex turns it into a position.
int GetAcquiredAlbumIndex(const MvPrivateUserStateData& data)
{
    int count = 0;
    for (const QString& id : GetAllAcquiredUnlockables(ProgressionUnlockableType::TileBack, data))
        if (GetAlbumIndex(id, data) >= 0)
            ++count;
    return count;
}

int GetUnlockedAlbumIndex(const MvPrivateUserStateData& data)
{
    // One step past the acquired count, capped by the last tile of the table and the last album
    // entry. Three acquired tiles give 4, but an album of four entries caps that at 3. An empty
    // album gives -1, so check before indexing.
    int index = GetAcquiredAlbumIndex(data) + 1;
    index = std::min(index, RewardTable()->TotalTilesAvailable() - 1);
    return std::min(index, int(data.TileAlbumOrderAndData.size()) - 1);
}

// --- Tiles by source ---

Tiles GetTilesAvailableInDailyChallenge(QList<int>& claimDays)
{
    Tiles tiles;
    // The days are a second result that runs parallel to the tiles: claimDays[i] belongs to
    // tiles[i]. Clearing first keeps old values of the caller from shifting the pairs.
    claimDays.clear();
    for (const auto& entry : RewardTable()->DailyChallengeRewards)
        if (entry.Reward.Currency == EventCurrencies::TileBack) {
            // The lookup result is appended unchecked, so the list may hold null; both lists still
            // grow together. GetAllAvailableGenericBlastTiles tests for null for this reason.
            tiles.append(GetUnlockable(entry.Reward.ItemId));
            claimDays.append(entry.ClaimDay);
        }
    return tiles;
}

Tiles GetTilesAvailableInLeveling(const QList<Rewards>& levelRewards)
{
    Tiles tiles;
    for (const Rewards& level : levelRewards)
        for (const auto& reward : level)
            if (reward.Currency == EventCurrencies::TileBack)
                tiles.append(GetUnlockable(reward.ItemId));
    return tiles;
}

Tiles GetTilesAvailableInLeveling()
{
    ProgressionManager* progression = ProgressionManager::Instance();
    // Without a progression manager there are no level rewards, so the result is empty.
    return GetTilesAvailableInLeveling(progression ? progression->LevelRewards() : QList<Rewards>());
}

// Collects the tiles of the three collection types and takes out those given by the daily
// challenge or levelling, plus owned ones on request. The order generic, themed, independent
// matters, as GetCurrentBlastJourneysTile takes the first that remains.
Tiles GetAllAvailableGenericBlastTiles(const MvPrivateUserStateData& data, bool removeCollected,
                                       const QList<Rewards>& levelRewards)
{
    Tiles tiles = GetAllTilesOfType(UnlockableCollectionType::Generic, data);
    tiles += GetAllTilesOfType(UnlockableCollectionType::Themed, data);
    tiles += GetAllTilesOfType(UnlockableCollectionType::Independent, data);
    // Only filled because the daily challenge lookup demands it; the days are not used here.
    QList<int> days;
    QSet<QString> given;
    for (const Tile& tile : GetTilesAvailableInDailyChallenge(days) + GetTilesAvailableInLeveling(levelRewards))
        if (tile)
            given.insert(tile->UnlockableID());
    tiles.removeIf([&](const Tile& tile) {
        return given.contains(tile->UnlockableID()) || (removeCollected && Owned(data, tile->UnlockableID()));
    });
    return tiles;
}

Tile GetCurrentBlastJourneysTile(const MvPrivateUserStateData& data, const QList<Rewards>& levelRewards)
{
    const Tiles tiles = GetAllAvailableGenericBlastTiles(data, true, levelRewards);
    return tiles.isEmpty() ? nullptr : tiles.first();
}

// --- Collection types and thresholds ---

UnlockableCollectionType GetUnlockableCollectionType(const ProgressionRewardUnlockable& unlockable)
{
    return RewardTable()->GetUnlockableCollectionType(unlockable);
}

// The player data is unnamed and has no influence: the result depends on the table alone and
// includes owned tiles. Unlockables that are not tile backs are skipped.
Tiles GetAllTilesOfType(UnlockableCollectionType collectionType, const MvPrivateUserStateData&)
{
    Tiles tiles;
    for (const auto& tile : RewardTable()->Unlockables)
        if (tile->UnlockableType == ProgressionUnlockableType::TileBack &&
            GetUnlockableCollectionType(*tile) == collectionType)
            tiles.append(tile);
    return tiles;
}

TileBucketType GetBucketTypeForTile(const ProgressionRewardUnlockable& unlockable)
{
    switch (unlockable.Rarity) {
    case Rarity::Epic:
        return TileBucketType::Epic;
    case Rarity::Rare:
        return TileBucketType::Rare;
    case Rarity::Common: {
        // A common tile is sorted by its shards: three common and one rare give 1 and stay in
        // CommonA, two common and two rare give 2 and go to CommonBAndRare.
        const auto others = std::count_if(unlockable.ShardsToUnlock.begin(), unlockable.ShardsToUnlock.end(),
                                          [](const auto& shard) { return shard->Rarity != Rarity::Common; });
        return others > 1 ? TileBucketType::CommonBAndRare : TileBucketType::CommonA;
    }
    }
    Log::Warning("[RewardUtil]: <color=red>Generic bucket selection invalid - returning common.</color>");
    return TileBucketType::CommonA;
}

// Finds the settings that apply to a tile right now; progress, shard thresholds and card
// distribution build on it. Null is a regular result, for independent tiles among others, so
// callers must handle it.
std::shared_ptr<ShardRarityThresholdSettings>
GetCurrentThresholdSettingsForUnlockable(const ProgressionRewardUnlockable& unlockable,
                                         const MvPrivateUserStateData& data)
{
    switch (GetUnlockableCollectionType(unlockable)) {
    case UnlockableCollectionType::Generic: {
        // This tile uses its own override ahead of any bucket and without asking for
        // SettingsActive. The override may be null.
        if (unlockable.UnlockableID() == RewardTerms::ID_STATIC_TILEBACK_DIPLOMA)
            return unlockable.ShardThresholdSettingsOverride;
        // A bucket keeps the settings chosen when it was created, so a running tile does not
        // change its thresholds when the player collects another one.
        if (const TileBucket* bucket = GetCurrentGenericBucketForTile(unlockable, data))
            return bucket->ShardThresholdSettings;
        return GlobalSettings(unlockable.Rarity);
    }
    case UnlockableCollectionType::Themed: {
        // For themed tiles the narrowest active setting wins: the tile's override, then the set's
        // override for the tile's rarity, then the global settings. An override that is not active
        // is passed over as if absent.
        if (unlockable.ShardThresholdSettingsOverride && unlockable.ShardThresholdSettingsOverride->SettingsActive)
            return unlockable.ShardThresholdSettingsOverride;
        if (const auto set = GetThemedSetFromUnlockable(unlockable.UnlockableID())) {
            std::shared_ptr<ShardRarityThresholdSettings> setOverride;
            switch (unlockable.Rarity) {
            case Rarity::Common:
                setOverride = set->CommonTileThresholdSettingsOverride;
                break;
            case Rarity::Rare:
                setOverride = set->RareTileThresholdSettingsOverride;
                break;
            case Rarity::Epic:
                setOverride = set->EpicTileThresholdSettingsOverride;
                break;
            default:
                throw Exception("rarity out of range");
            }
            if (setOverride && setOverride->SettingsActive)
                return setOverride;
        }
        const auto global = GlobalSettings(unlockable.Rarity);
        if (!global)
            throw Exception("rarity out of range");
        return global;
    }
    case UnlockableCollectionType::Independent:
        return nullptr;
    }
    return nullptr;
}

// Three kinds of result: -1 for a shard unknown to the player's data, 0 when no tile or no
// settings are found, otherwise the threshold. Callers that add thresholds up must keep the -1
// out.
int GetShardThreshold(const QString& shardID, const MvPrivateUserStateData& data)
{
    if (!ShardExists(shardID, data))
        return -1;
    const auto tile = GetUnlockableFromShard(shardID);
    const auto settings = tile ? GetCurrentThresholdSettingsForUnlockable(*tile, data) : nullptr;
    if (!settings)
        return 0;
    return ThresholdOf(*settings, GetShard(shardID)->Rarity);
}

int GetShardAmountReal(const QString& shardID, const MvPrivateUserStateData& data)
{
    if (!ShardExists(shardID, data))
        return -1;
    const int stored = data.Shards.value(shardID);
    // A finished shard is stored as a negative number, so its threshold stands in for it: with a
    // threshold of 20, a stored -1 becomes 20 and a stored 7 stays 7.
    return stored < 0 ? GetShardThreshold(shardID, data) : stored;
}

// Held cards divided by needed cards over the whole tile. Two shards with thresholds 20 and 10,
// one finished and one holding 5, give 25 / 30, about 0.83. Without shards, settings or a positive
// total it falls back to ownership, 1 or 0.
float GetUnlockableProgressPercent(const QString& unlockableID, const MvPrivateUserStateData& data)
{
    const Tile tile = FindTile(unlockableID);
    const auto settings =
        tile && !tile->ShardsToUnlock.isEmpty() ? GetCurrentThresholdSettingsForUnlockable(*tile, data) : nullptr;
    if (settings) {
        int held = 0, needed = 0;
        for (const auto& shard : tile->ShardsToUnlock) {
            held += std::max(GetShardAmountReal(shard->ConsumableID(), data), 0);
            needed += ThresholdOf(*settings, shard->Rarity);
        }
        // Keeps a tile whose thresholds add up to 0 from dividing by zero; it is judged by
        // ownership instead.
        if (needed > 0)
            return std::clamp(float(held) / float(needed), 0.0f, 1.0f);
    }
    // A tile the record does not list counts as not owned.
    return Owned(data, unlockableID) ? 1.0f : 0.0f;
}

Tiles GetAlbumTilesInProgress(const MvPrivateUserStateData& data)
{
    Tiles albums;
    // Only tiles with exactly four shards qualify. The ownership test is needed because bucket
    // tiles are in the list whatever their state, until ValidateGenericTileBuckets drops the owned
    // ones.
    for (const auto& tile : GetAllTilesInProgress(data))
        if (tile->ShardsToUnlock.size() == 4 && !UnlockableAcquired(tile->UnlockableID(), data))
            albums.append(tile);
    return albums;
}

// Gives the raw sums behind a card count display. Unlike GetUnlockableProgressPercent it resolves
// the threshold shard by shard, and the lower bound of 0 keeps the -1 for unknown shards out of
// both sums.
std::pair<int, int> GetUnlockableCardCounts(const ProgressionRewardUnlockable& unlockable,
                                            const MvPrivateUserStateData& data)
{
    int held = 0, needed = 0;
    for (const auto& shard : unlockable.ShardsToUnlock) {
        held += std::max(GetShardAmountReal(shard->ConsumableID(), data), 0);
        needed += std::max(GetShardThreshold(shard->ConsumableID(), data), 0);
    }
    return {held, needed};
}

Tiles GetAllTilesInProgress(const MvPrivateUserStateData& data)
{
    // Bucket tiles count as in progress even with no card yet, while themed tiles need progress
    // strictly between 0 and 1. An untouched themed set therefore adds nothing, and the card
    // stacks offer no cards for it.
    Tiles tiles = GetTilesInCurrentGenericBuckets(data);
    for (const auto& set : RewardTable()->ThemedSets)
        for (const auto& tile : set->AssociatedTiles) {
            const float progress = GetUnlockableProgressPercent(tile->UnlockableID(), data);
            if (progress > 0 && progress < 1)
                tiles.append(tile);
        }
    return tiles;
}

bool AllGenericTilesWithShardsAcquired(const MvPrivateUserStateData& data)
{
    for (auto it = data.Unlockables.begin(); it != data.Unlockables.end(); ++it) {
        // Looks for a counterexample among the tiles not owned. A tile whose shards are all
        // finished does not block the result even if it is not marked as owned yet, and a generic
        // tile missing from the record is not considered.
        if (it->second)
            continue;
        const Tile tile = FindTile(it->first);
        if (!tile || tile->ShardsToUnlock.isEmpty() ||
            GetUnlockableCollectionType(*tile) != UnlockableCollectionType::Generic)
            continue;
        if (!IsShardListCompleted(GetShardList(tile, data)))
            return false;
    }
    return true;
}

// --- Buckets ---

void ValidateGenericTileBuckets(MvPrivateUserStateData& data)
{
    // Brings the buckets in line with ownership and configuration in three steps: drop buckets of
    // owned tiles, drop what exceeds the configured number, then fill up. The order matters, since
    // a collected tile left in the count could push out an unfinished one or hold back a new one.
    auto& buckets = data.GenericTileBuckets;
    int counts[4] = {0, 0, 0, 0};
    for (const TileBucket& bucket : buckets) {
        CheckBucketType(bucket.BucketType);
        ++counts[int(bucket.BucketType)];
    }
    // Walks a copy because the loop erases from the live list. Each copied entry still has its
    // counterpart there, so the search finds one to erase.
    for (const TileBucket& bucket : QList<TileBucket>(buckets))
        if (Owned(data, bucket.TileCollectedID)) {
            buckets.erase(std::find_if(buckets.begin(), buckets.end(), [&](const TileBucket& b) {
                return b.TileCollectedID == bucket.TileCollectedID && b.BucketType == bucket.BucketType;
            }));
            Log::Info("<color=yellow>[RewardUtil]: Removing " + BucketName(bucket.BucketType) +
                      "bucket, tile collected - " + bucket.TileCollectedID + "</color>");
            // The counts must follow each erase and append, as the trimming and filling below rely
            // on them and do not count again.
            --counts[int(bucket.BucketType)];
        }
    // A fresh copy, without the entries just removed. Surplus goes from the front of the list:
    // with three rare buckets and two configured, the first rare one is dropped and the other two
    // stay.
    for (const TileBucket& bucket : QList<TileBucket>(buckets)) {
        const int type = int(bucket.BucketType);
        if (counts[type] > ConfiguredBuckets(bucket.BucketType)) {
            const auto it = std::find_if(buckets.begin(), buckets.end(), [&](const TileBucket& b) {
                return b.TileCollectedID == bucket.TileCollectedID && b.BucketType == bucket.BucketType;
            });
            buckets.erase(it);
            Log::Info("<color=yellow>[RewardUtil]: Removing " + BucketName(bucket.BucketType) +
                      " bucket, too many of type - " + bucket.TileCollectedID + "</color>");
            --counts[type];
        }
    }
    for (const TileBucketType type :
         {TileBucketType::CommonA, TileBucketType::CommonBAndRare, TileBucketType::Rare, TileBucketType::Epic}) {
        while (counts[int(type)] < ConfiguredBuckets(type)) {
            const auto bucket = GetNewBucket(type, data);
            if (!bucket) {
                Log::Info(
                    type == TileBucketType::Epic
                        ? QString("<color=yellow>[RewardUtil]: Failed to add Epic buckets - generated null.</color>")
                        : "<color=yellow>[RewardUtil]: Failed to add " + BucketName(type) +
                              " bucket - generated null.</color>");
                // Without this the loop would not end, as the count cannot grow when no tile is
                // available. Only this type is given up; the next ones are still filled.
                break;
            }
            // Has to happen before the next GetNewBucket call, which reads the live list to avoid
            // choosing the same tile again.
            buckets.append(*bucket);
            Log::Info("<color=yellow>[RewardUtil]: Added new " + BucketName(type) + " bucket - " +
                      bucket->TileCollectedID + "</color>");
            ++counts[int(type)];
        }
    }
}

// Pairs a new tile with the thresholds in force at this moment and stores them in the bucket. It
// does not add the bucket to the data; ValidateGenericTileBuckets does that.
std::optional<TileBucket> GetNewBucket(TileBucketType bucketType, const MvPrivateUserStateData& data)
{
    const Tile tile = GetNewGenericTileForBucket(bucketType, data);
    if (!tile)
        return std::nullopt;
    return TileBucket{tile->UnlockableID(), bucketType,
                      GetNewThresholdSettingsForGenericBucket(bucketType, *tile, data)};
}

Tile GetNewGenericTileForBucket(TileBucketType bucketType, const MvPrivateUserStateData& data)
{
    Tiles candidates;
    // Leaves out the tile that GetBestTileForShardDistribution serves separately and that has its
    // own thresholds, so it does not take up a bucket.
    for (const Tile& tile : GetAvailableGenericTilesNotInBuckets(data))
        if (GetBucketTypeForTile(*tile) == bucketType &&
            tile->UnlockableID() != RewardTerms::ID_STATIC_TILEBACK_DIPLOMA)
            candidates.append(tile);
    // The random index below needs at least one candidate. Null tells the caller that this bucket
    // type has run out of tiles.
    if (candidates.isEmpty())
        return nullptr;
    return candidates[Random::Shared().Range(0, int(candidates.size()))];
}

Tiles GetAvailableGenericTilesNotInBuckets(const MvPrivateUserStateData& data)
{
    Tiles tiles;
    for (const Tile& tile : GetAllTilesOfType(UnlockableCollectionType::Generic, data)) {
        const QString id = tile->UnlockableID();
        // A tile in the table but not in the player's record is skipped with a warning, so new
        // tiles cannot enter a bucket until the record lists them.
        if (!data.Unlockables.contains(id)) {
            Log::Warning("<color=magenta>GetAvailableGenericTilesNotInBuckets ID not found - " + id + "</color>");
            continue;
        }
        const bool bucketed = std::any_of(data.GenericTileBuckets.begin(), data.GenericTileBuckets.end(),
                                          [&](const TileBucket& b) { return b.TileCollectedID == id; });
        if (!data.Unlockables.value(id) && !bucketed)
            tiles.append(tile);
    }
    return tiles;
}

// Chooses by precedence: the override list entry for the current index, the tile's own active
// override, the global settings of its rarity, and blank settings if there are none.
std::shared_ptr<ShardRarityThresholdSettings>
GetNewThresholdSettingsForGenericBucket(TileBucketType bucketType, const ProgressionRewardUnlockable& tileInserted,
                                        const MvPrivateUserStateData& data)
{
    CheckBucketType(bucketType);
    auto fallback = GlobalSettings(tileInserted.Rarity);
    if (!fallback)
        fallback = std::make_shared<ShardRarityThresholdSettings>();
    // The index is the number of owned tiles of this type, so with two owned the third list entry
    // applies, and a list of only two entries is passed over. Buckets of one type created without
    // a new tile being collected in between get the same entry.
    const int n = GetCurrentIndexForGenericBucket(bucketType, data);
    const auto& overrides = OverrideList(bucketType);
    if (n >= 0 && n < overrides.size())
        return overrides[n];
    if (tileInserted.ShardThresholdSettingsOverride && tileInserted.ShardThresholdSettingsOverride->SettingsActive)
        return tileInserted.ShardThresholdSettingsOverride;
    return fallback;
}

// Counts the owned generic tiles of a bucket type. The count serves as the index of the next
// override, and 0 marks a player who has not finished a tile of that type.
int GetCurrentIndexForGenericBucket(TileBucketType bucketType, const MvPrivateUserStateData& data)
{
    int count = 0;
    for (const Tile& tile : GetAllTilesOfType(UnlockableCollectionType::Generic, data))
        if (GetBucketTypeForTile(*tile) == bucketType && Owned(data, tile->UnlockableID()))
            ++count;
    return count;
}

int GetCurrentIndexForGenericBucket(const TileBucket* bucket, const MvPrivateUserStateData& data)
{
    if (!bucket)
        return -1;
    int count = 0;
    for (const Tile& tile : GetAllTilesOfType(UnlockableCollectionType::Generic, data))
        if (GetBucketTypeForTile(*tile) == bucket->BucketType && data.Unlockables.contains(tile->UnlockableID()))
            ++count;
    return count;
}

Tile GetCurrentTileForBucketType(TileBucketType bucketType, const MvPrivateUserStateData& data)
{
    // Several buckets can share a type; the first in list order is taken.
    for (const TileBucket& bucket : data.GenericTileBuckets)
        if (bucket.BucketType == bucketType)
            return GetUnlockable(bucket.TileCollectedID);
    return nullptr;
}

// Returns a pointer into data.GenericTileBuckets, so use it at once: adding or removing buckets,
// as ValidateGenericTileBuckets does, can leave it dangling. Null means the tile is in no bucket.
const TileBucket* GetCurrentGenericBucketForTile(const ProgressionRewardUnlockable& unlockable,
                                                 const MvPrivateUserStateData& data)
{
    const QString id = unlockable.UnlockableID();
    for (const TileBucket& bucket : data.GenericTileBuckets)
        if (bucket.TileCollectedID == id)
            return &bucket;
    return nullptr;
}

Tiles GetTilesInCurrentGenericBuckets(const MvPrivateUserStateData& data)
{
    Tiles tiles;
    for (const TileBucket& bucket : data.GenericTileBuckets)
        tiles.append(GetUnlockable(bucket.TileCollectedID));
    return tiles;
}

// Spreading cards over one tile.

namespace {

// Throws on an unknown rarity so that the result can index the three-element arrays without a
// further check. This depends on the three rarities having the values 0 to 2.
int RarityIndex(Rarity rarity)
{
    switch (rarity) {
    case Rarity::Common:
    case Rarity::Rare:
    case Rarity::Epic:
        return int(rarity);
    }
    throw std::out_of_range("a shard rarity other than common, rare or epic");
}

// The order must match the values of Rarity, because the position in this array is used directly
// as the rarity index.
const EventCurrencies RarityCards[3] = {EventCurrencies::ShardCommon, EventCurrencies::ShardRare,
                                        EventCurrencies::ShardEpic};

// Dust paid for one surplus card. An index outside 0 to 2 is worth nothing.
int DuplicateWorth(int rarity)
{
    switch (rarity) {
    case 0:
        return RewardTerms::SHARD_GEN_COMMON_DUPLICATE_WORTH();
    case 1:
        return RewardTerms::SHARD_GEN_RARE_DUPLICATE_WORTH();
    case 2:
        return RewardTerms::SHARD_GEN_EPIC_DUPLICATE_WORTH();
    }
    return 0;
}

// Does not include EventCurrencies::Shard, which already names a particular shard.
// GenerateShardsForTileback can therefore remove the cards tested here and leave rewards for
// particular shards alone.
bool IsRarityCard(EventCurrencies currency)
{
    return currency == EventCurrencies::ShardCommon || currency == EventCurrencies::ShardRare ||
           currency == EventCurrencies::ShardEpic;
}

} // namespace

// The first card reward whose item ID contains the themed set prefix decides; later ones are
// ignored. Null sends the cards to the generic tiles.
std::shared_ptr<ThemedUnlockableSet> GetBestThemedSetForDistribution(const Rewards& rewards)
{
    for (const Global::EventReward& reward : rewards)
        if ((IsRarityCard(reward.Currency) || reward.Currency == EventCurrencies::Shard) &&
            reward.ItemId.contains(RewardTerms::PREFIX_ID_THEMED_SET))
            return GetThemedSet(reward.ItemId);
    return nullptr;
}

// Chooses the one tile that receives the cards. Two fixed choices for early players come first;
// after that the candidates are scored by how well they can use the requested rarities, and ties
// are broken at random.
Tile GetBestTileForShardDistribution(const Rewards& rewards, const MvPrivateUserStateData& data,
                                     const std::shared_ptr<ThemedUnlockableSet>& themedSet)
{
    // Takes precedence over everything else, including a themed set named by the rewards.
    if (!UnlockableAcquired(RewardTerms::ID_STATIC_TILEBACK_DIPLOMA, data))
        return GetUnlockable(RewardTerms::ID_STATIC_TILEBACK_DIPLOMA);
    // Until the first CommonA tile is owned, cards without a themed set go to the first CommonA
    // bucket, skipping the scoring.
    if (!themedSet && GetCurrentIndexForGenericBucket(TileBucketType::CommonA, data) <= 0)
        if (Tile first = GetCurrentTileForBucketType(TileBucketType::CommonA, data))
            return first;

    const Tiles candidates = themedSet ? GetAllTilesFromThemedSet(*themedSet) : GetTilesInCurrentGenericBuckets(data);
    // With no set tiles and no buckets, any generic tile may be drawn, owned ones included. This
    // exit also guarantees a non-empty list for the maximum below.
    if (candidates.isEmpty()) {
        const Tiles generic = GetAllTilesOfType(UnlockableCollectionType::Generic, data);
        return generic.isEmpty() ? nullptr : generic[Random::Shared().Range(0, int(generic.size()))];
    }

    // Only the presence of a rarity counts here; ten common cards score no differently from one.
    bool requested[3] = {false, false, false};
    for (const Global::EventReward& reward : rewards)
        for (int rarity = 0; rarity < 3; ++rarity)
            requested[rarity] = requested[rarity] || reward.Currency == RarityCards[rarity];
    const int fillPower[3] = {RewardTerms::SHARD_GEN_COMMON_FILL_POWER, RewardTerms::SHARD_GEN_RARE_FILL_POWER,
                              RewardTerms::SHARD_GEN_EPIC_FILL_POWER};

    QList<int> fills;
    for (const Tile& tile : candidates) {
        int fill = 0;
        int bias = 0;
        for (const auto& shard : tile->ShardsToUnlock) {
            const int rarity = int(shard->Rarity);
            if (rarity < 0 || rarity > 2 || !requested[rarity])
                continue;
            // A finished shard adds to the bias and an open one to the fill. A tile with two open
            // commons and one finished common scores twice the common fill power plus one bias, if
            // commons are requested.
            if (GetShardAmount(shard->ConsumableID(), data) < 0)
                bias += RewardTerms::SHARD_GEN_COMPLETION_BIAS_FILL_POWER;
            else
                fill += fillPower[rarity];
        }
        // The bias counts only up to a total of 3; above that it is dropped altogether, not
        // capped, and the tile is scored on its open shards alone.
        if (bias <= 3) {
            Log::Info("<color=magenta>" + tile->UnlockableName + " - BIAS: " + QString::number(bias) + "</color>");
            fill += bias;
        }
        fills.append(fill);
    }
    const int best = *std::max_element(fills.begin(), fills.end());
    Tiles fullest;
    for (int i = 0; i < candidates.size(); ++i) {
        Log::Info("<color=magenta>" + candidates[i]->UnlockableName + " - FILL POWER: " + QString::number(fills[i]) +
                  "</color>");
        if (fills[i] == best)
            fullest.append(candidates[i]);
    }
    return fullest.size() == 1 ? fullest[0] : fullest[Random::Shared().Range(0, int(fullest.size()))];
}

// Replaces the rarity cards in the list with rewards for particular shards of one tile, plus dust
// for surplus cards. The list is changed in place, while the player data is only read, so the new
// amounts still have to be credited.
void GenerateShardsForTileback(Rewards& rewardsList, const MvPrivateUserStateData& data)
{
    // The tile has to be chosen before the cards are taken out of the list, since the choice looks
    // at them.
    const Tile tile = GetBestTileForShardDistribution(rewardsList, data, GetBestThemedSetForDistribution(rewardsList));
    const auto settings = tile ? GetCurrentThresholdSettingsForUnlockable(*tile, data) : nullptr;
    const auto threshold = [&](int rarity) { return settings ? ThresholdOf(*settings, Rarity(rarity)) : 0; };

    int incoming[3] = {0, 0, 0};
    for (const Global::EventReward& reward : rewardsList)
        for (int rarity = 0; rarity < 3; ++rarity)
            if (reward.Currency == RarityCards[rarity])
                incoming[rarity] += reward.Amount;
    // The cards are summed in incoming by now, so the entries can go. If no tile was found, the
    // list stays without them.
    rewardsList.removeIf([](const Global::EventReward& reward) { return IsRarityCard(reward.Currency); });
    if (!tile)
        return;

    struct Working {
        int rarity; ///< -1 for the dust entry
        int amount;
        QString shardId;
    };
    QList<Working> working;
    int shards[3] = {0, 0, 0};
    int complete[3] = {0, 0, 0};
    for (const auto& shard : tile->ShardsToUnlock) {
        const int rarity = RarityIndex(shard->Rarity);
        // Finished shards enter with their threshold as amount, so they count as complete in the
        // test below instead of as nearly empty.
        const int held = GetShardAmountReal(shard->ConsumableID(), data);
        working.append({rarity, held, shard->ConsumableID()});
        ++shards[rarity];
        if (held >= threshold(rarity))
            ++complete[rarity];
    }

    // Cards of a rarity the tile lacks go to its nearest rarity, or nowhere.
    enum { Common, Rare, Epic };
    const auto move = [&](int from, int to) {
        incoming[to] += incoming[from];
        incoming[from] = 0;
    };
    bool epicToRare = false;
    // After these three steps a rarity with cards left has at least one shard on the tile, which
    // the loop below needs to use them up. On a tile with only common shards, 2 epic and 3 rare
    // cards end up as 5 common ones; common cards on a tile with only epic shards are dropped.
    if (incoming[Epic] > 0 && shards[Epic] == 0) {
        epicToRare = shards[Rare] >= 1;
        if (epicToRare)
            move(Epic, Rare);
        else if (shards[Common] >= 1)
            move(Epic, Common);
        else
            incoming[Epic] = 0;
    }
    if (!epicToRare && incoming[Rare] > 0 && shards[Rare] == 0) {
        if (shards[Common] >= 1)
            move(Rare, Common);
        else
            incoming[Rare] = 0;
    }
    if (incoming[Common] > 0 && shards[Common] == 0) {
        if (shards[Rare] >= 1)
            move(Common, Rare);
        else
            incoming[Common] = 0;
    }
    // The dust entry must stay last: the spreading loop stops before it, and the final loop adds
    // its reward after the shards.
    working.append({-1, 0, QString()});
    const int dust = int(working.size()) - 1;

    // An upper limit for the loop. A pass with cards left places at least one, so the number of
    // cards plus one is enough.
    int passes = incoming[Common] + incoming[Rare] + incoming[Epic] + 1;
    bool allComplete[3] = {false, false, false};
    const auto anyIncoming = [&] { return incoming[Common] > 0 || incoming[Rare] > 0 || incoming[Epic] > 0; };
    // Deals the cards out in turns, one per shard and pass. Two common shards with threshold 5
    // hold 4 and 3, and four cards arrive: pass one gives 5 and 4, pass two fills the second to 5,
    // and pass three puts the last card on the first as a duplicate. The result is 2 cards for
    // each shard and dust for one.
    while (anyIncoming() && passes-- > 0) {
        // Taken at the start of a pass, so duplicates begin only in the pass after the last shard
        // of the rarity is full. Until then a full shard is skipped and its turn passes to the
        // open ones.
        for (int rarity = 0; rarity < 3; ++rarity)
            allComplete[rarity] = allComplete[rarity] || complete[rarity] >= shards[rarity];
        for (int i = 0; i < dust; ++i) {
            Working& entry = working[i];
            const int rarity = entry.rarity;
            if (incoming[rarity] <= 0)
                continue;
            if (entry.amount < threshold(rarity)) {
                ++entry.amount;
                --incoming[rarity];
                if (entry.amount == threshold(rarity))
                    ++complete[rarity];
            } else if (allComplete[rarity]) {
                // The surplus card still raises the shard's amount, so it appears in the shard
                // reward as well as in the dust.
                ++entry.amount;
                working[dust].amount += DuplicateWorth(rarity);
                --incoming[rarity];
            }
        }
    }

    for (const Working& entry : working) {
        if (entry.rarity < 0) {
            if (entry.amount > 0)
                rewardsList.append(Global::EventReward(EventCurrencies::CraftingDust, entry.amount));
            continue;
        }
        // Compares with the same starting amount used when the entry was set up, so only cards
        // added in this call are rewarded and untouched shards add no entry.
        const int added = entry.amount - GetShardAmountReal(entry.shardId, data);
        if (added > 0)
            rewardsList.append(Global::EventReward(EventCurrencies::Shard, added, entry.shardId));
    }
}

// Works out the dust for the part of a shard reward above the threshold. Holding 18 of 20, a
// reward of 5 leaves a surplus of 3, paid at the duplicate worth of the rarity. Call it before the
// reward is credited, since it adds the reward to the held amount itself.
std::optional<Global::EventReward> GetDustRewardForShardReward(const Global::EventReward& shardReward,
                                                               const MvPrivateUserStateData& data)
{
    const auto shard = GetShard(shardReward.ItemId);
    if (!shard)
        return std::nullopt;
    const int surplus =
        GetShardAmountReal(shardReward.ItemId, data) + shardReward.Amount - GetShardThreshold(shardReward.ItemId, data);
    const int rarity = int(shard->Rarity);
    // No surplus gives a dust reward of 0 rather than no value; an empty result is kept for a
    // shard that cannot be found.
    if (surplus <= 0 || rarity < 0 || rarity > 2)
        return Global::EventReward(EventCurrencies::CraftingDust, 0);
    return Global::EventReward(EventCurrencies::CraftingDust, surplus * DuplicateWorth(rarity));
}

} // namespace Economy::RewardUtil
