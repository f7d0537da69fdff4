// The debug panel's progression page: experience, wallets, boxes, goals, statistics, events and wipes.

#include "debug/DebugOptions.h"

#include "analytics/AnalyticsInterface.h"
#include "backend/commerce/WalletPersistedData.h"
#include "economy/money/MoneyManager.h"
#include "economy/progression/LevelProgress.h"
#include "economy/progression/ProgressionManager.h"
#include "economy/recurring/DailyRewardController.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardTerms.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "events/EventStatTransactions.h"
#include "events/dailychallenge/DailyChallengeController.h"
#include "events/runtime/EventController.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "match/scene/Controller.h"
#include "match/session/MatchController.h"
#include "multiplayer/adapter/MvBackend.h"
#include "multiplayer/adapter/MvRoom.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/records/MvPublicUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/stats/StatsManager.h"
#include "playerstate/stats/TrackedStats.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/tutorial/TutorialManager.h"

#include <algorithm>

using Global::EventCurrencies;
using Global::EventReward;

namespace {

// Like Stats below, turns a manager that is not there yet into a message for the panel. Use these
// two instead of a bare Instance() call, which may give null.
RewardManager& Rewards()
{
    RewardManager* rewards = RewardManager::Instance();
    Require(rewards != nullptr, "the reward manager does not exist yet");
    return *rewards;
}

StatsManager& Stats()
{
    StatsManager* stats = StatsManager::Instance();
    Require(stats != nullptr, "the statistics manager does not exist yet");
    return *stats;
}

[[noreturn]] void NotYet(const char* what)
{
    throw Exception(QString::fromUtf8(what) + " does not exist yet");
}

// Changes the caller's record in place and touches only these two entries. It saves nothing, so
// the caller must write the user data afterwards.
void ResetHint(HandyHintRecord& hint)
{
    hint.insert("currentLevel", 0);
    hint.insert("currentValue", 0);
}

} // namespace

void DebugOptions::CompleteTimedGoals()
{
    const auto data = UserStateUtil::Data();
    // An empty id means that slot has no goal, and it is skipped. Both updates go to the same data
    // object, so the one write after the loop saves them together.
    for (const QString& goal : {data->TimedGoalSocial, data->TimedGoalGameplay})
        if (!goal.isEmpty())
            Stats().UpdateTrackedStat(goal, 10000, *data);
    UserStateUtil::WriteToDiskAndServer(data);
}

void DebugOptions::UpdateLeaderboardPosNormal()
{
    auto transaction = Stats().TransactionToUpdateStats<LeaderboardCompletedStatTransaction>();
    // Replaces the entry with 5, whatever the transaction held before. The additive option below
    // adds to it instead.
    transaction.GetStatTransaction().LeaderboardHighestPlace = CorvaneApi::StatisticEntry::Create(5);
    transaction.Commit();
}

void DebugOptions::UpdateLeaderboardPosAdditive()
{
    auto transaction = Stats().TransactionToUpdateStats<LeaderboardCompletedStatTransaction>();
    // The reference matters: the sum must be stored in the transaction's own object, because that
    // is what Commit works on. A copy would be changed and then dropped.
    LeaderboardCompletedStatTransaction& entries = transaction.GetStatTransaction();
    entries.LeaderboardHighestPlace = entries.LeaderboardHighestPlace + CorvaneApi::StatisticEntry::Create(5);
    transaction.Commit();
}

// Only remembers the number from the panel's field. The player's scores change when
// SetMatchmakingRating runs.
void DebugOptions::SetMatchmakingRatingValue(int rating)
{
    _matchMakingRating = rating;
}

// Replaces the number in the field with the average computed from recent scores, so a typed value
// not yet applied is lost. Two events follow: one for listeners of the user data page, one for the
// panel's own field.
void DebugOptions::GetMatchmakingRating()
{
    _matchMakingRating = MatchController::GetRecentAverageScore(nullptr);
    OnUserDataPageUpdatedEvent.Raise(_currentUserDataPage);
    PropertyChanged.Raise("MatchmakingRating");
}

void DebugOptions::SetMatchmakingRating()
{
    const auto data = UserStateUtil::Data();
    // A rating is an average, so it is set by making five equal scores: 320 becomes 320 five
    // times, whose average is 320 again. Only keys already in the map are filled; an empty map
    // stays empty.
    for (const QString& key : data->RecentPvPScoresBlast.keys())
        data->RecentPvPScoresBlast.insert(key, QList<int>(5, _matchMakingRating));
    // Saved to disk only, unlike most options on this page, which also write to the server.
    UserStateUtil::WriteDataToDisk(data);
    // Reads the rating back, so that the field shows what the match code now computes and
    // listeners are told.
    GetMatchmakingRating();
}

void DebugOptions::AutoWinGame()
{
    MatchMain::Controller* match = MatchMain::Controller::getInstance();
    if (!match)
        NotYet("The match screen");
    match->AutoWinEventMatch();
}

// Only stores the level for SetJourneyLevel, which applies it. No event is raised and no user data
// changes here.
void DebugOptions::SetJourneysLevel(int level)
{
    _journeysLevel = level;
}

void DebugOptions::SetJourneyLevel()
{
    EventController* events = EventController::Existing();
    Require(events != nullptr, "the event controller does not exist yet");
    const auto data = UserStateUtil::Data();
    const int level = _journeysLevel;
    // Applies to each active Journey event, not just the first. With none active the loop changes
    // and saves nothing.
    for (const auto& config : events->ActiveEvents()) {
        if (config->EventGameType != EventGameType::Journey)
            continue;
        const QString id = config->EventID();
        data->EventCompletionAmounts.insert(id, level);
        data->EventCompletionTimes.insert(id, ServerTimeUtil::GetServerTime());
        data->EventRoundCompletion.insert(id, true);
        // CompleteEvents is a list, so the test keeps a repeated run from adding the same event
        // twice. The inserts around it are keyed by the event's id.
        if (!data->CompleteEvents.contains(id))
            data->CompleteEvents.append(id);
        QList<int> played;
        OrderedMap<int, QString> opponents;
        OrderedMap<int, QList<int>> scores;
        // Invents a history that agrees with the level. Level 3 gives rounds 0, 1 and 2, each
        // against "Test Opponent" with the scores 50 and 0; level 0 gives three empty collections,
        // which still replace what was stored.
        for (int round = 0; round < level; ++round) {
            played.append(round);
            opponents.insert(round, "Test Opponent");
            scores.insert(round, {50, 0});
        }
        data->EventRoundsPlayed.insert(id, played);
        data->EventOpponents.insert(id, opponents);
        data->EventRoundScores.insert(id, scores);
        // Written once for each Journey event. `data` gathers the changes, so a later write also
        // holds those of the earlier events.
        UserStateUtil::WriteToDiskAndServer(data);
    }
}

void DebugOptions::GiveAllUnlockablesAndShards()
{
    const auto data = UserStateUtil::Data();
    // keys() returns a list of its own, so inserting in the loop does not disturb the iteration.
    // Only tiles already in the two maps are changed; a tile absent from them is not added.
    for (const QString& key : data->Shards.keys())
        data->Shards.insert(key, -1);
    for (const QString& key : data->Unlockables.keys())
        data->Unlockables.insert(key, true);
    UserStateUtil::WriteToDiskAndServer(data);
}

// The shared way for every experience option: AddExp works on the data object and the same object
// is then saved, to disk only. The data must be fetched before the call and written after it, or
// the new experience is not stored.
void DebugOptions::GrantExp(int amount)
{
    Economy::ProgressionManager* progression = Economy::ProgressionManager::Instance();
    Require(progression != nullptr, "the progression manager does not exist yet");
    const auto data = UserStateUtil::Data();
    progression->AddExp(amount, data);
    UserStateUtil::WriteDataToDisk(data);
}

namespace {

// The experience still missing for the next level: the table's cost for the current level less
// what the player already has. With a cost of 500 and 120 earned the result is 380.
int ExpToNextLevel()
{
    const auto data = UserStateUtil::Data();
    const auto& levels = Economy::LevelProgress::Levels();
    // CurrentLevel is used directly as an index into the table, so it must lie within it. A player
    // beyond the last row gets the message, not a read past the end.
    Require(data->CurrentLevel >= 0 && data->CurrentLevel < levels.size(), "the player is past the level table");
    return levels[data->CurrentLevel].ExpToNextLevel - data->CurrentExp;
}

} // namespace

void DebugOptions::GiveExpToLevelUp()
{
    GrantExp(ExpToNextLevel());
}

void DebugOptions::GiveExpToAlmostLevelUp()
{
    // Stops one point short: with 380 missing it grants 379. The bounds keep the grant positive
    // and cap it, so a gap of 150000 gives 100000 and leaves the player further away.
    GrantExp(std::clamp(ExpToNextLevel() - 1, 1, 100000));
}

void DebugOptions::GiveExp()
{
    GrantExp(100);
}

void DebugOptions::GiveBiglyExp()
{
    GrantExp(10000);
}

void DebugOptions::GiveSuperBiglyExp()
{
    GrantExp(150000);
}

namespace {

// Awards into one data object and then saves that object to disk and server. The two must stay in
// this order and share `data`, or the save would miss the award.
void GrantDirect(const QList<EventReward>& rewards)
{
    const auto data = UserStateUtil::Data();
    Rewards().AwardVariousDirect(rewards, "Debug", AnalyticsInterface::GetNewLinkID(), data, true);
    UserStateUtil::WriteToDiskAndServer(data);
}

void SpendAll(const QString& product, const std::shared_ptr<WalletPersistedData>& wallet, const QString& location)
{
    MoneyManager* money = MoneyManager::Instance();
    // Both pointers are tested together because the callers pass a null wallet when there is no
    // money manager; either case ends in the same message.
    Require(money != nullptr && wallet != nullptr, "the wallets do not exist yet");
    // The whole balance becomes the quantity of one purchase: 340 gems buy 340 of "spend_one_gem".
    // An empty wallet is skipped, so no purchase of zero is made.
    if (wallet->GetAmount() > 0)
        money->PurchaseProduct(true, money->FindProduct(product), {}, {}, int(wallet->GetAmount()), false, location,
                               AnalyticsInterface::GetNewLinkID(), nullptr, std::nullopt);
}

} // namespace

void DebugOptions::GiveTickets()
{
    GrantDirect({EventReward(EventCurrencies::Ticket, 100)});
}

void DebugOptions::GiveGem()
{
    GrantDirect({EventReward(EventCurrencies::Gem, 100)});
}

void DebugOptions::GiveDust()
{
    GrantDirect({EventReward(EventCurrencies::CraftingDust, 100)});
}

void DebugOptions::SpendAllTickets()
{
    MoneyManager* money = MoneyManager::Instance();
    // The wallet is fetched before SpendAll can check the manager, so a missing manager is passed
    // on as a null wallet and reported there. SpendAllGems does the same.
    SpendAll("spend_one_coin", money ? money->CoinWalletData() : nullptr, "DebugSpendAllTickets");
}

void DebugOptions::SpendAllGems()
{
    MoneyManager* money = MoneyManager::Instance();
    SpendAll("spend_one_gem", money ? money->DiamondWalletData() : nullptr, "DebugSpendAllGems");
}

// Opens one box from the catalogue by id. The currency chests and the platinum box pass false for
// `delayRoll`, the card packs true. It takes no themed set, which is why OpenRareThemedCardPack
// makes its own lookup.
void DebugOptions::OpenBox(const QString& boxId, bool delayRoll)
{
    const auto box = Economy::RewardUtil::GetLootboxAndSetFromID(boxId);
    // The lookup can fail in two ways, with no result or with a result that holds no box, so both
    // are tested before the award.
    Require(box && box->LootBox, "the catalogue has no such box");
    Rewards().AwardRollLootBox(box, "Debug", AnalyticsInterface::GetNewLinkID(), false, delayRoll);
}

void DebugOptions::OpenBronzeCurrencyChest()
{
    OpenBox(Economy::RewardTerms::ID_STATIC_CURRENCY_CHEST_BRONZE, false);
}

void DebugOptions::OpenSilverCurrencyChest()
{
    OpenBox(Economy::RewardTerms::ID_STATIC_CURRENCY_CHEST_SILVER, false);
}

void DebugOptions::OpenGoldCurrencyChest()
{
    OpenBox(Economy::RewardTerms::ID_STATIC_CURRENCY_CHEST_GOLD, false);
}

void DebugOptions::OpenPlatinumLootbox()
{
    OpenBox(Economy::RewardTerms::ID_STATIC_CURRENCY_CHEST_PLATINUM, false);
}

void DebugOptions::OpenCommonCardPack()
{
    OpenBox(Economy::RewardTerms::ID_STATIC_CARD_PACK_COMMON, true);
}

void DebugOptions::OpenRareCardPack()
{
    OpenBox(Economy::RewardTerms::ID_STATIC_CARD_PACK_RARE, true);
}

void DebugOptions::OpenEpicCardPack()
{
    OpenBox(Economy::RewardTerms::ID_STATIC_CARD_PACK_EPIC, true);
}

void DebugOptions::OpenRareThemedCardPack()
{
    // Checked on its own first, so that a missing set and a missing card pack give different
    // messages.
    Require(Economy::RewardUtil::GetThemedSet("ThemedSet_TuttiFrutti") != nullptr,
            "the catalogue has no themed set ThemedSet_TuttiFrutti");
    const auto box = Economy::RewardUtil::GetLootboxAndSetFromID(Economy::RewardTerms::ID_STATIC_CARD_PACK_RARE,
                                                                 "ThemedSet_TuttiFrutti");
    Require(box && box->LootBox, "the catalogue has no rare card pack");
    Rewards().AwardRollLootBox(box, "Debug", AnalyticsInterface::GetNewLinkID(), false, true);
}

void DebugOptions::OpenFiveCommonCardPacks()
{
    const auto data = UserStateUtil::Data();
    // Gives one reward with a count of 5, and does not go through OpenBox five times.
    Rewards().AwardVariousDirect({EventReward(EventCurrencies::CardPackCommon, 5)}, "Debug",
                                 AnalyticsInterface::GetNewLinkID(), data, false);
}

void DebugOptions::OpenGraduationCardPack()
{
    // The contents are fixed, not drawn from a catalogue box: nine common shards and one rare, ten
    // in all.
    Rewards().AwardVariousLootbox(
        {EventReward(EventCurrencies::ShardCommon, 9), EventReward(EventCurrencies::ShardRare, 1)}, "Debug",
        AnalyticsInterface::GetNewLinkID(), nullptr, false, false);
}

void DebugOptions::OpenLootboxWithDirectlyWithIDs()
{
    // The id names the box and the themed set, joined by "#". Both parts travel in the one reward,
    // so no catalogue lookup is made here, and GrantDirect saves the result.
    GrantDirect({EventReward(EventCurrencies::Lootbox, 1, "CardPackCommon#ThemedSet_TuttiFrutti")});
}

void DebugOptions::GrantDailyRewardDay(int index)
{
    Economy::DailyRewardController* daily = Economy::DailyRewardController::Instance();
    Require(daily != nullptr, "the daily gift does not exist yet");
    auto& table = daily->GetDailyGiftTable();
    // The index counts from zero: day 1 is 0 and day 5 is 4, so a table of four days fails here
    // for day 5. Only the upper end is tested; a caller must not pass a negative index.
    Require(index < table.GiftsPerDay.RewardsPerDay.size(), "the daily gift table is shorter");
    Rewards().AwardDailyReward(table.GiftsPerDay.RewardsPerDay[index].Rewards, index, table, UserStateUtil::Data(),
                               true);
}

void DebugOptions::GetDailyRewardDay1()
{
    GrantDailyRewardDay(0);
}

void DebugOptions::GetDailyRewardDay5()
{
    GrantDailyRewardDay(4);
}

void DebugOptions::UnclaimDailyRewardDay()
{
    const auto data = UserStateUtil::Data();
    // `next` is empty both when no date is stored and when the stored one yields no value. Either
    // way there is nothing to move back.
    const auto next = data->DailyRewardNextClaimDate ? data->DailyRewardNextClaimDate->Date() : std::nullopt;
    if (!next) {
        Log::Info("No daily reward to unclaim");
        return;
    }
    // Moves the next claim back by exactly one day: tomorrow at 08:00 becomes today at 08:00. Each
    // further run takes off another day.
    data->DailyRewardNextClaimDate = std::make_shared<SerializableDateTime>(next->AddDays(-1));
    UserStateUtil::WriteToDiskAndServer(data);
    Log::Info("Unclaimed daily reward");
}

void DebugOptions::WipeTileProgression()
{
    const auto data = UserStateUtil::Data();
    for (const QString& key : data->Shards.keys())
        data->Shards.insert(key, 0);
    for (const QString& key : data->Unlockables.keys())
        data->Unlockables.insert(key, false);
    const auto player = UserStateUtil::PublicData();
    // The tile in use may be among those just locked, so the player goes back to the classic one.
    // That choice lives in the public record, which is separate from the private one and needs its
    // own write.
    player->CurrentTileback = "TileBack_Classic";
    UserStateUtil::WriteToDiskAndServer(data);
    UserStateUtil::WriteToDiskAndServer(player);
}

void DebugOptions::WipeVersusInfos()
{
    // Clears by saving a new, empty map over the stored one. WipeUserVersusInfos does exactly the
    // same, so a change to one probably belongs in both.
    SaveDataManager::Instance()->SaveUserVersusInfos(std::make_shared<SaveDataManager::VersusInfoMap>());
}

void DebugOptions::WipeUserVersusInfos()
{
    SaveDataManager::Instance()->SaveUserVersusInfos(std::make_shared<SaveDataManager::VersusInfoMap>());
}

void DebugOptions::WipeRivalriesProfileHintTest()
{
    const auto data = UserStateUtil::Data();
    // Resets this one hint, whereas WipeHints resets every hint in the record.
    ResetHint(data->HandyHints["RivalriesProfile"]);
    UserStateUtil::WriteToDiskAndServer(data);
}

void DebugOptions::WipeHints()
{
    const auto data = UserStateUtil::Data();
    for (const QString& key : data->HandyHints.keys())
        ResetHint(data->HandyHints[key]);
    UserStateUtil::WriteToDiskAndServer(data);
}

void DebugOptions::TryMainMenuHint()
{
    TutorialManager::getInstance()->UpdateHandyHint("EditProfile", 100, true, true, UserStateUtil::Data());
}

void DebugOptions::TryCardPackHint()
{
    TutorialManager::getInstance()->UpdateHandyHint("FirstCardPack", 1, true, true, UserStateUtil::Data());
}

void DebugOptions::ResetTimedGoals()
{
    const auto data = UserStateUtil::Data();
    // Both goals are renewed in the same data object before the single write, so they are saved
    // together.
    Stats().SetNewTimedGoal(TrackedStatType::TimedGoalSocial, data);
    Stats().SetNewTimedGoal(TrackedStatType::TimedGoalGameplay, data);
    UserStateUtil::WriteToDiskAndServer(data);
}

void DebugOptions::ResetAllTrackedStats()
{
    const auto data = UserStateUtil::Data();
    for (const QString& key : data->TrackedStats.keys()) {
        // Must be a reference: the inserts have to reach the stored record, and a copy would leave
        // the data unchanged when it is saved.
        TrackedStatRecord& stat = data->TrackedStats[key];
        stat.insert("currentLevel", 0);
        stat.insert("currentValue", 0);
        stat.insert("lastLevelUpgrade", -1);
    }
    UserStateUtil::WriteToDiskAndServer(data);
}

void DebugOptions::LeaveAllEventRooms()
{
    MvBackend* backend = MvBackend::getInstance();
    Require(backend != nullptr, "the match backend does not exist yet");
    for (const auto& room : backend->GetAllCurrentRooms()) {
        // A room without an "EventType" parameter is not an event's room and is left as it is.
        if (room->GetClientParameter("EventType").isNull())
            continue;
        // A finished room can be left at once. A running one is resigned from first, and is left
        // only when the answer arrives without error and with a room; if resigning fails, the
        // player stays in it. The log line there marks the request, not its outcome.
        if (room->GetStatus() == RoundStatus::Finished) {
            room->LeaveRoom();
            Log::Info("Left room");
        } else {
            room->Resign([](const BrisolResult<std::shared_ptr<MvRoom>>& answer) {
                if (!answer.HasError() && answer.Result())
                    answer.Result()->LeaveRoom();
            });
            Log::Info("Resigned from room");
        }
    }
}

void DebugOptions::UnlockDailyChallenge()
{
    DailyChallengeController* daily = DailyChallengeController::GetInstance();
    Require(daily != nullptr, "the daily challenge does not exist yet");
    Global::Model& model = Global::Model::getInstance();
    // There may be no reports at all, in which case only the dates below change.
    if (const auto reports = model.activeMatchReports()) {
        // Goes through a separate list of ids, so removing reports in the loop is sound. Reports
        // that are not expired daily challenges are kept.
        for (const QString& id : reports->keys())
            if (daily->IsExpiredDailyChallengeId(id))
                reports->remove(id);
        model.setActiveMatchReports(reports);
    }
    const auto data = UserStateUtil::Data();
    // 25 hours is more than a full day, so the last completion always falls on an earlier calendar
    // day: at 14:00 it becomes 13:00 yesterday.
    data->DailyChallengeLastCompletedDate = std::make_shared<SerializableDateTime>(Clock::Now().AddHours(-25));
    data->DailyChallengeResetDate = std::make_shared<SerializableDateTime>(Clock::Now());
    ++data->DailyChallengeEditCounter;
    UserStateUtil::WriteDataToDisk(data);
}

// Stores the page before raising the event, so a listener that calls CurrentPage already gets the
// new number. GetMatchmakingRating later raises the same event with the stored page.
void DebugOptions::SetCurrentPage(int page)
{
    _currentUserDataPage = page;
    OnUserDataPageUpdatedEvent.Raise(page);
}

void DebugOptions::CopyUserDataToClipboard()
{
    // The copying is done by whoever listens to the event; with no listener nothing happens.
    // UpdateTranslations works the same way.
    OnmCopyUserDataToClipboardEvent.Raise();
}

void DebugOptions::UpdateTranslations()
{
    OnUpdateTranslationEvent.Raise();
}

namespace {

// Looks up the tile shared by the test popups and fails before any of them opens, so they can rely
// on a non-null result.
std::shared_ptr<Economy::ProgressionRewardUnlockable> TestTile()
{
    const auto tile = Economy::RewardUtil::GetUnlockable("TileBack_Watermelon");
    Require(tile != nullptr, "the catalogue has no tile TileBack_Watermelon");
    return tile;
}

} // namespace

void DebugOptions::ShowTestTileUnlockedUI()
{
    PopupManager::Instance()->ShowTileUnlockedPopup(TestTile());
}

void DebugOptions::ShowTestFileFamilyPopup()
{
    PopupManager::Instance()->ShowTileAlbumPopup(TestTile(), nullptr);
}

void DebugOptions::ShowTileThemedSetPopup()
{
    const auto set = Economy::RewardUtil::GetThemedSet("ThemedSet_Test");
    Require(set != nullptr, "the catalogue has no themed set ThemedSet_Test");
    PopupManager::Instance()->ShowTileThemedSetPopup(set, nullptr);
}

void DebugOptions::AwardWaterMelonTile()
{
    // Called only for its check; the result is dropped. The award below names the tile without the
    // "TileBack_" prefix, as its currency already says TileBack.
    TestTile();
    Rewards().AwardSingleTilebackStandard(EventReward(EventCurrencies::TileBack, "Watermelon"), "Debug",
                                          AnalyticsInterface::GetNewLinkID(), true);
}
