// The repairs of MvUserStateMethods that every merged record passes through.

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "playerstate/needs/PlayerStateEconomy.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/MvUserStateMethods.h"
#include "playerstate/userstate/UserStateUtil.h"

#include <QUuid>

// The order matters. Tiles and shards are settled first, so the level check further down sees what
// the player already owns and awards only the rest. Missing hints are added before the tutorial
// step, because MarkHintDone needs a record to write to. The last step works on the versus list of
// the save data, not on this record.
void MvUserStateMethods::ValidatePrivateData(const std::shared_ptr<MvPrivateUserStateData>& data)
{
    ValidateUnlockablesData(*data);
    if (PlayerStateEconomy* economy = PlayerEconomy())
        economy->ValidateGenericTileBuckets(*data);
    UserStateUtil::MigrateToNewTilesSystem(data);
    ValidateLevelRetroData(data);
    ValidateHandyHintData(*data);
    ValidateTutorialMigrationData(*data);
    ValidateUserVersusData();
}

// Brings the tile and shard maps in line with the catalogue, in passes that build on each other:
// add missing entries, date owned tiles, drop unknown ids, mark full shards, then make tiles and
// shards agree. Without an economy only the dates and the classic tileback are handled.
void MvUserStateMethods::ValidateUnlockablesData(MvPrivateUserStateData& data)
{
    PlayerStateEconomy* economy = PlayerEconomy();
    // Without the catalogue nothing is added or removed: an empty one would strip the collection.
    if (economy)
        for (const CatalogueTile& unlockable : economy->Unlockables())
            if (!data.Unlockables.contains(unlockable->UnlockableID())) {
                // Added as not owned; ids already in the map keep their value.
                data.Unlockables.insert(unlockable->UnlockableID(), false);
                Log::Info("<color=yellow>UserStateManager(VALIDATION): " + unlockable->UnlockableID() +
                          " does not exist in UnlockablesAndShards, adding it!</color>");
            }
    if (economy)
        for (const CatalogueCard& shard : economy->Shards())
            if (!data.Shards.contains(shard->ConsumableID()))
                data.Shards.insert(shard->ConsumableID(), 0);

    // An owned tile without a date gets the time of this check; existing dates stay.
    for (const auto& [id, acquired] : data.Unlockables)
        if (acquired && !data.UnlockableUnlockDates.contains(id))
            data.UnlockableUnlockDates.insert(id, std::make_shared<SerializableDateTime>(Clock::Now()));

    if (economy) {
        // Walks the list of keys instead of the map, as entries are removed on the way.
        for (const QString& id : data.Unlockables.keys())
            if (!economy->UnlockableExists(id)) {
                data.Unlockables.remove(id);
                Log::Info("<color=yellow>UserStateManager(VALIDATION): Removed unlockable '" + id +
                          "' from UserState - does not exist in game DB!</color>");
            }
        for (const QString& id : data.Shards.keys())
            if (!economy->ShardExists(id)) {
                data.Shards.remove(id);
                Log::Info("<color=yellow>UserStateManager(VALIDATION): Removed shard '" + id +
                          "' from UserState - does not exist in game DB!</color>");
            }

        // Shards that reached their threshold are complete.
        for (const QString& id : data.Unlockables.keys()) {
            const auto unlockable = economy->GetUnlockable(id);
            // A tile lacking a catalogue entry or thresholds is skipped, and its shard counts stay
            // as they are.
            const auto thresholds = economy->GetCurrentThresholdSettingsForUnlockable(id, data);
            if (!unlockable || !thresholds)
                continue;
            for (const CatalogueCard& shard : unlockable->ShardsToUnlock) {
                // Any rarity other than Epic and Rare uses the common threshold. With a common
                // threshold of 10, an amount of 9 stays and 10 becomes -1.
                const int threshold = shard->Rarity == Economy::Rarity::Epic   ? thresholds->EpicShardThreshold
                                      : shard->Rarity == Economy::Rarity::Rare ? thresholds->RareShardThreshold
                                                                               : thresholds->CommonShardThreshold;
                if (economy->GetShardAmount(shard->ConsumableID(), data) >= threshold) {
                    data.Shards.insert(shard->ConsumableID(), -1);
                    Log::Info("<color=yellow>UserStateManager(VALIDATION): Validated completed shard - " +
                              shard->ConsumableID() + "</color>");
                }
            }
        }

        // A tile whose shards are all complete is owned; an owned tile has all its shards complete.
        QList<QString> completed;
        // Ids are gathered first and set afterwards, so the map is not changed while it is being
        // walked. Tiles without shards are left out, so an empty shard list cannot grant one.
        for (const auto& [id, acquired] : data.Unlockables) {
            const auto unlockable = economy->GetUnlockable(id);
            if (!acquired && unlockable && !unlockable->ShardsToUnlock.isEmpty() &&
                economy->IsShardListCompleted(*unlockable, data))
                completed.append(id);
        }
        for (const QString& id : completed)
            data.Unlockables.insert(id, true);
        // The reverse direction: an owned tile with shards at -1, -1 and 4 ends with all three at
        // -1. This writes to Shards while walking Unlockables, so the loop is not disturbed.
        for (const auto& [id, acquired] : data.Unlockables) {
            const auto unlockable = economy->GetUnlockable(id);
            if (!acquired || !unlockable || unlockable->ShardsToUnlock.isEmpty() ||
                economy->IsShardListCompleted(*unlockable, data))
                continue;
            for (const QString& shard : economy->GetCurrentShardsForUnlockable(id, data).value_or(QList<QString>()))
                data.Shards.insert(shard, -1);
        }
    }

    // Comes after the removal pass and outside the economy test, so the classic tileback is owned
    // in any case. ValidatePublicData relies on it as the fallback.
    data.Unlockables.insert(MvPublicUserStateData::ClassicTileback, true);
}

// Awards the tilebacks of levels already passed that the player does not own, such as one added to
// a level's rewards later. Other missed currencies are not made up for, since the record offers no
// sign of whether they were paid.
void MvUserStateMethods::ValidateLevelRetroData(const std::shared_ptr<MvPrivateUserStateData>& data)
{
    PlayerStateEconomy* economy = PlayerEconomy();
    if (data->CurrentLevel <= 0 || !economy)
        return;
    const QList<QList<Global::EventReward>> levels = economy->LevelRewards();
    QList<Global::EventReward> missed;
    // Entry 0 belongs to the first level gained: at CurrentLevel 3 the entries 0, 1 and 2 are
    // checked. A player beyond the end of the list stops at its last entry.
    for (int level = 0; level < levels.size() && level < data->CurrentLevel; ++level)
        for (const Global::EventReward& reward : levels[level])
            if (reward.Currency == Global::EventCurrencies::TileBack && economy->UnlockableExists(reward.ItemId) &&
                !economy->UnlockableAcquired(reward.ItemId, *data))
                missed.append(reward);
    // All missed tilebacks go out in one award under one newly made id.
    if (!missed.isEmpty())
        economy->AwardVariousDirect(missed, "LevelRetrofit", QUuid::createUuid().toString(QUuid::Id128), data, true);
}

// Gives each configured hint a record and brings levels outside its tiers back into range. A hint
// that loops returns to its last tier, while one that does not is closed with -1.
void MvUserStateMethods::ValidateHandyHintData(MvPrivateUserStateData& data)
{
    PlayerStateEconomy* economy = PlayerEconomy();
    if (!economy)
        return;
    const QList<HandyHintSettings> settings = economy->HandyHintSettingsList();
    // The pointer returned points into the settings list above, so it is valid only while that
    // list lives and stays unchanged.
    const auto find = [&](const QString& name) -> const HandyHintSettings* {
        for (const HandyHintSettings& hint : settings)
            if (hint.HintName == name)
                return &hint;
        return nullptr;
    };
    for (const HandyHintSettings& hint : settings)
        if (!data.HandyHints.contains(hint.HintName))
            data.HandyHints.insert(hint.HintName, {{"currentValue", 0}, {"currentLevel", 0}});

    // Names are sorted into two lists first, so the records are not altered while the map is being
    // walked.
    QList<QString> finished;
    QList<QString> looping;
    for (const auto& [name, record] : data.HandyHints) {
        const HandyHintSettings* hint = find(name);
        // A record whose hint is no longer configured is kept as it is.
        if (!hint) {
            Log::Info("[TutorialManager]:<color=red> HandyHintSettings is null, continuing!</color>");
            continue;
        }
        const int level = data.GetHandyHintData(name, "currentLevel");
        const int tiers = int(hint->Tiers.size());
        // With three tiers, levels 0 to 2 are valid. Level 3 becomes 2 for a looping hint and -1
        // for another; level -1 becomes 2 if the hint loops and otherwise stays closed.
        if (level > tiers - 1)
            (hint->LoopLastTier ? looping : finished).append(name);
        else if (level < 0 && hint->LoopLastTier)
            looping.append(name);
    }
    for (const QString& name : finished) {
        data.SetHandyHintData(name, "currentLevel", -1);
        data.SetHandyHintData(name, "currentValue", -1);
        Log::Info("[TutorialManager]:<color=yellow> Updated maxed UNLOOPABLE hint - " + name + "</color>");
    }
    for (const QString& name : looping) {
        const HandyHintSettings* hint = find(name);
        if (!hint) {
            Log::Info("[TutorialManager]:<color=red> HandyHintSettings is null, continuing!</color>");
            continue;
        }
        data.SetHandyHintData(name, "currentLevel", int(hint->Tiers.size()) - 1);
        // The count starts again at 0, so the last tier has to be earned anew.
        data.SetHandyHintData(name, "currentValue", 0);
        Log::Info("[TutorialManager]:<color=yellow> Updated maxed LOOPABLE hint - " + name + "</color>");
    }
}

// Works on the record in memory and leaves storing it to the caller. The guest and ticket step
// runs once, guarded by the same phase number as TryMigrateTutorialPhaseTEMPORARY, so whichever
// comes first does it. The rest is repeated on each validation.
void MvUserStateMethods::ValidateTutorialMigrationData(MvPrivateUserStateData& data)
{
    if (data.TutorialMigrationPhase <= 2) {
        Log::Info("[TutorialManager]:<color=green> VALIDATING TUTORIAL VALUES.</color>");
        UserStateUtil::MigrateGuestAndTicketFlags(data);
        data.TutorialMigrationPhase = 3;
        Log::Info("[TutorialManager]:<color=green> Validated tutorial migration phase 0 -> 1.</color>");
    }
    // Any level above 0 counts as proof that the first chapter was finished, which sets off the
    // block below.
    if (data.CurrentLevel > 0) {
        data.CompletedFirstChapterTutorial = true;
        Log::Info("[TutorialManager]:<color=green> Validated tutorial migration values.</color>");
    }
    if (data.CompletedFirstChapterTutorial) {
        data.CompletedGameTutorial = true;
        data.CompletedCurrencyTutorial = true;
        data.ClaimedTutorialGems = true;
        UserStateUtil::MarkHintDone(data, "FirstCardPack");
        UserStateUtil::MarkHintDone(data, "FirstTileUnlock");
    }
}

// Drops opponents not played for 28 days or more, exactly 28 days included. Friends stay, and so
// do entries without a last-played date, as their age is unknown.
void MvUserStateMethods::ValidateUserVersusData()
{
    SaveDataManager* saveData = SaveDataManager::Instance();
    const auto versus = saveData->VersusInfo();
    const DateTime now = Clock::Now();
    QList<QString> stale;
    for (const auto& [key, info] : *versus) {
        const auto lastPlayed = info.LastPlayedDate ? info.LastPlayedDate->Date() : std::nullopt;
        if (lastPlayed && now - *lastPlayed >= TimeSpan::FromDays(28) && !info.IsFriend)
            stale.append(key);
    }
    // Removal waits until the walk over the map is done. The list is saved afterwards even if
    // nothing was dropped.
    for (const QString& key : stale) {
        versus->remove(key);
        Log::Info("<color=yellow>UserStateManager(VALIDATION): Removed " + key + " from UserVersusInfos.</color>");
    }
    saveData->SaveUserVersusInfos(versus);
}

// Keeps the chosen tileback only if the player owns it. Ownership comes from
// UserStateUtil::Data(), not from an argument, so the private record should be repaired and stored
// before this runs.
void MvUserStateMethods::ValidatePublicData(MvPublicUserStateData& data)
{
    const QString& id = data.CurrentTileback;
    const auto owner = UserStateUtil::Data();
    PlayerStateEconomy* economy = PlayerEconomy();
    // Without the catalogue the record alone decides, so an owned tileback is not taken away.
    const bool owned = economy ? economy->UnlockableAcquired(id, *owner) : owner->Unlockables.value(id, false);
    // An empty id and one that is not owned both fall through to the classic tileback.
    if (!id.isEmpty() && owned)
        return;
    data.CurrentTileback = MvPublicUserStateData::ClassicTileback;
    Log::Info("<color=yellow>UserStateManager(VALIDATION): CurrentTileBack Empty, setting classic!</color>");
}
