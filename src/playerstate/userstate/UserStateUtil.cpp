/*
 * Reads and stores the private and public user-state records through the backend's user-state
 * module, and moves old records to newer forms. A read falls back to a fresh record when the
 * module or its stored copy is missing, so callers get a usable object, but it lasts only once
 * written. Writes go to the holder first; a server write then asks the module to send soon. The
 * migrations change the record in place, and a phase number kept in it stops a one-time step from
 * running twice.
 */
#include "playerstate/userstate/UserStateUtil.h"

#include "backend/Corvane.h"
#include "engine/core/Log.h"
#include "playerstate/needs/PlayerStateEconomy.h"
#include "playerstate/needs/PlayerStateReports.h"
#include "playerstate/needs/PlayerStateShell.h"
#include "playerstate/profile/LocalProfileManager.h"
#include "playerstate/profile/UsernameUtil.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/MvUserStateMethods.h"

MvUserStateMethods* UserStateUtil::Module()
{
    Corvane* corvane = Corvane::Existing();
    return corvane ? corvane->Get<MvUserStateMethods>() : nullptr;
}

bool UserStateUtil::OnExperiencedDevice()
{
    // Strictly more than the limit: 250 used swaps do not count, 251 do.
    return SaveDataManager::Instance()->UsedSwaps() > ExperiencedDeviceSwaps;
}

std::shared_ptr<MvPrivateUserStatePersistedData> UserStateUtil::PersistedData()
{
    MvUserStateMethods* module = Module();
    return module ? module->PrivateClientReadWriteTypeData() : nullptr;
}

std::shared_ptr<MvPublicUserStatePersistedData> UserStateUtil::PublicPersistedData()
{
    MvUserStateMethods* module = Module();
    return module ? module->PublicClientReadWriteTypeData() : nullptr;
}

// Without a stored record each call builds a separate object, so changes made to one are not seen
// through the next call until it is written. An experienced device with nothing stored is reported
// first, as it should have progress by now.
std::shared_ptr<MvPrivateUserStateData> UserStateUtil::Data()
{
    const auto holder = PersistedData();
    if (auto stored = holder ? holder->Get() : nullptr)
        return stored;
    if (OnExperiencedDevice())
        PlayerReports().OnUserStateDefaultSet(PlayerStateReports::Place());
    return std::make_shared<MvPrivateUserStateData>();
}

std::shared_ptr<MvPublicUserStateData> UserStateUtil::PublicData()
{
    const auto holder = PublicPersistedData();
    if (auto stored = holder ? holder->Get() : nullptr)
        return stored;
    return std::make_shared<MvPublicUserStateData>();
}

bool UserStateUtil::UserStatesSet()
{
    const auto privateHolder = PersistedData();
    const auto publicHolder = PublicPersistedData();
    // Both holders are checked before either is asked, since they are null without a module.
    return privateHolder && publicHolder && publicHolder->IsSet() && privateHolder->IsSet();
}

bool UserStateUtil::AreUserStatesMergedAndValidated()
{
    MvUserStateMethods* module = Module();
    return module && module->IsPublicUserstateMergedAndValidated && module->IsPrivateUserstateMergedAndValidated;
}

void UserStateUtil::WriteDataToDisk(const std::shared_ptr<MvPrivateUserStateData>& data)
{
    // The report does not stop the write: a level-0 record is still stored below.
    if (OnExperiencedDevice() && data->CurrentLevel == 0)
        PlayerReports().OnPlayerResetCatchDisk(PlayerStateReports::Place());
    if (const auto holder = PersistedData())
        holder->Set(data);
    else
        Log::Warning("[UserStateUtil]: No user-state module, the private record stays in memory");
}

void UserStateUtil::WriteDataToServer(const std::shared_ptr<MvPrivateUserStateData>& updatedData)
{
    if (!AreUserStatesMergedAndValidated())
        return;
    if (OnExperiencedDevice() && updatedData->CurrentLevel == 0)
        PlayerReports().OnPlayerResetCatchServer(PlayerStateReports::Place());
    // Module() needs no null check here, because the merge test above already fails without a
    // module.
    Module()->RequestWriteUserStateSoon(UserStateType::PrivateClientReadWriteType);
}

void UserStateUtil::WriteToDiskAndServer(const std::shared_ptr<MvPrivateUserStateData>& data)
{
    // Read before the disk write, so the send depends on the merge state at the time of the call.
    // WriteDataToServer then tests it again.
    const bool merged = AreUserStatesMergedAndValidated();
    WriteDataToDisk(data);
    if (merged)
        WriteDataToServer(data);
}

void UserStateUtil::WriteDataToDisk(const std::shared_ptr<MvPublicUserStateData>& data)
{
    if (const auto holder = PublicPersistedData())
        holder->Set(data);
    else
        Log::Warning("[UserStateUtil]: No user-state module, the public record stays in memory");
}

void UserStateUtil::WriteDataToServer(const std::shared_ptr<MvPublicUserStateData>&)
{
    // Needs only a module, with no merge test as for the private record. The argument goes unused,
    // so the record has to be stored first.
    if (MvUserStateMethods* module = Module())
        module->RequestWriteUserStateSoon(UserStateType::PublicClientReadWriteType);
}

void UserStateUtil::WriteToDiskAndServer(const std::shared_ptr<MvPublicUserStateData>& data)
{
    WriteDataToDisk(data);
    WriteDataToServer(data);
}

void UserStateUtil::MigrateToNewTilesSystem(const std::shared_ptr<MvPrivateUserStateData>& data)
{
    Log::Info("<color=magenta>MIGRATE TO NEW TILES SYSTEM CALLED</color>");
    PlayerStateEconomy* economy = PlayerEconomy();
    // Leaving here keeps the phase at 0 when the wallets are not loaded yet, so a later call tries
    // again.
    if (data->TilesMigrationPhase > 0 || !economy || !economy->WalletsAndCatalogueLoaded())
        return;
    // Nothing to convert: the phase is still raised and stored, so later calls return at the test
    // above.
    if (!data->CompletedFirstChapterTutorial || data->TileAlbumOrderAndData.isEmpty()) {
        Log::Info("<color=magenta>MIGRATE TO NEW TILES SYSTEM ABORT - TUTORIAL COMPLETED</color>");
        data->TilesMigrationPhase = 1;
        WriteDataToDisk(data);
        return;
    }
    Log::Info("<color=magenta>MIGRATE TO NEW TILES SYSTEM CONTINUE</color>");
    QList<Global::EventReward> rewards;

    // The albums reached: the last two come as tilebacks through the popup, earlier ones are owned outright.
    const int reached = economy->GetUnlockedAlbumIndex(*data);
    // With reached = 4 and five albums or more, 0 to 2 become owned here and 3 and 4 go into the
    // rewards. With reached = 0, album 0 is the one reward.
    for (int index = 0; index <= reached && index < data->TileAlbumOrderAndData.size(); ++index) {
        const QString id = data->TileAlbumOrderAndData[index].UnlockableID;
        if (index == reached - 1 || index == reached) {
            rewards.append(Global::EventReward(Global::EventCurrencies::TileBack, 0, id));
            Log::Info("[UserStateUtil]: <color=green>Last 2 album validation, unlocked - " + id + "</color>");
            continue;
        }
        // The tile and its shards are set together, -1 being the mark of a completed shard, to
        // keep the two in agreement.
        data->Unlockables.insert(id, true);
        for (const QString& shard : economy->GetCurrentShardsForUnlockable(id, *data).value_or(QList<QString>()))
            data->Shards.insert(shard, -1);
    }

    // Unopened loot boxes pay out their tickets, gems and experience.
    for (const auto& [lootBoxId, count] : data->Lootboxes)
        for (int opening = 0; opening < count; ++opening) {
            // A failed roll ends this box id and the loop goes on with the next. Rewards of other
            // currencies are dropped.
            const auto rolled = economy->RollLootBox(lootBoxId);
            if (!rolled)
                break;
            for (const Global::EventReward& reward : *rolled)
                if (reward.Currency == Global::EventCurrencies::Ticket ||
                    reward.Currency == Global::EventCurrencies::Gem || reward.Currency == Global::EventCurrencies::XP)
                    rewards.append(reward);
        }

    // The phase and the emptied collections are stored before the popup opens, so a later call
    // cannot roll the same boxes again.
    data->TilesMigrationPhase = 1;
    data->TileAlbumOrderAndData = {};
    data->Lootboxes = {};
    WriteDataToDisk(data);
    PlayerShell().ShowTilesMigrationIntroPopup(economy->ValidateMergeRewardsList(rewards, *data), data);
}

void UserStateUtil::MarkHintDone(MvPrivateUserStateData& data, const QString& hint)
{
    data.SetHandyHintData(hint, "currentValue", -1);
    data.SetHandyHintData(hint, "currentLevel", -1);
}

void UserStateUtil::TryMigrateTutorialPhaseTEMPORARY(const std::shared_ptr<MvPrivateUserStateData>& data)
{
    // Kept in a variable because the phase becomes 3 below, while the last branch still has to
    // know that this call migrated.
    const bool migrating = data->TutorialMigrationPhase < 3;
    if (migrating) {
        Log::Info("[TutorialManager]:<color=green> VALIDATING TUTORIAL VALUES.</color>");
        // One game in total is not enough by itself: at level 0 with no classic games and no first
        // tileback, TotalGamesPlayed has to reach 2.
        if (data->CurrentLevel > 0 || data->ClaimedFirstTileback || data->TotalClassicGamesPlayed > 0 ||
            data->TotalGamesPlayed > 1) {
            data->CompletedGameTutorial = true;
            data->CompletedCurrencyTutorial = true;
            data->CompletedFirstChapterTutorial = true;
            data->ClaimedTutorialGems = true;
            Log::Info("[TutorialManager]:<color=green> Validated tutorial migration values.</color>");
        }
        MigrateGuestAndTicketFlags(*data);
        data->TutorialMigrationPhase = 3;
        Log::Info("[TutorialManager]:<color=green> Validated tutorial migration phase 0 -> 1.</color>");
    }
    // Runs on each call, whatever the phase, so a finished chapter tutorial brings its earlier
    // steps and hints along.
    if (data->CompletedFirstChapterTutorial) {
        data->CompletedGameTutorial = true;
        data->CompletedCurrencyTutorial = true;
        data->ClaimedTutorialGems = true;
        MarkHintDone(*data, "FirstCardPack");
        MarkHintDone(*data, "FirstTileUnlock");
        WriteDataToDisk(data);
    } else if (migrating) {
        // Stores the new phase for a player who has not finished the chapter tutorial.
        WriteDataToDisk(data);
    }
}

void UserStateUtil::MigrateGuestAndTicketFlags(MvPrivateUserStateData& data)
{
    const auto local = LocalProfileManager::GetLocalDisplayUser();
    // A missing profile, an empty name or a guest name leaves the flag as it was; nothing here
    // clears it.
    if (local && !local->displayName.isEmpty() && !UsernameUtil::IsGuestUsername(local->displayName)) {
        data.ChangedNameFromGuest = true;
        MarkHintDone(data, "EditProfile");
        Log::Info("[TutorialManager]:<color=green> Validated player guest status - is not guest.</color>");
    }
    // A flag that is already set comes through too, so that its hint gets closed.
    if (data.EventMatchesWon > 0 || data.ClaimedTutorialTickets) {
        data.ClaimedTutorialTickets = true;
        MarkHintDone(data, "LeaderboardTickets");
        Log::Info("[TutorialManager]:<color=green> Validated ticket tutorial migration value.</color>");
    }
}
