/*
 * Keeps the day boundary, the streak and a lost streak's recovery in the shared user state.
 * CheckResetDate is the way into a new day: it runs at creation, whenever the server offset is
 * updated and when the button's countdown ends, and calls ResetDate once the boundary has passed.
 * ResetDate sets a broken streak aside, ChallengeAchieved extends the running one, and
 * RecoverStreakDecision settles the one set aside. Each of these changes the state first, raises
 * the edit counter and then saves; listeners are told last, since they read the state back.
 */
#include "events/dailychallenge/DailyChallengeController.h"

#include "analytics/AnalyticsInterface.h"
#include "backend/Corvane.h"
#include "backend/commerce/CommerceMethods.h"
#include "economy/money/MoneyManager.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/scene/Scenes.h"
#include "game/dictionary/ClientProperties.h"
#include "game/dictionary/DailyChallengeWordFinder.h"
#include "match/session/MatchController.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/notifications/LocalNotificationController.h"
#include "shell/popups/PopupManager.h"

namespace {

std::optional<DateTime> Stored(const std::shared_ptr<SerializableDateTime>& date)
{
    // A null pointer and an empty date both come out as nullopt, so callers have one case to test.
    return date ? date->Date() : std::nullopt;
}

/// The day's letters are dealt again at the next request.
void ForgetTodaysWord()
{
    DailyChallengeWordFinder::GetInstance().ResetWord();
}

} // namespace

DailyChallengeController::DailyChallengeController() : _competitionStartDate(2021, 2, 7, 0, 0, 0) {}

void DailyChallengeController::OnCreate()
{
    // The check does nothing until the server time is ready, so the call below may come too early;
    // this subscription repeats it.
    ServerTimeUtil::OnServerOffsetUpdated().Subscribe(this, &DailyChallengeController::CheckResetDate);
    CheckResetDate();
}

std::shared_ptr<WalletPersistedData> DailyChallengeController::DiamondWallet() const
{
    // The result is never null: without a backend or a stored wallet a new one stands in, so
    // callers can read the amount directly.
    Corvane* corvane = Corvane::Existing();
    if (CommerceMethods* commerce = corvane ? corvane->Get<CommerceMethods>() : nullptr)
        if (auto wallet = commerce->GetPersistedWalletData(CorvaneConfig::CurrencyId::Gem))
            return wallet;
    return std::make_shared<WalletPersistedData>(CorvaneConfig::CurrencyId::Gem);
}

void DailyChallengeController::CheckResetDate()
{
    // Read before the early return, so that the unlock level and prices are refreshed even when
    // the day cannot be checked. The present settings are handed in as the default.
    _dailyChallengeSettings =
        ReadClientProperty<DailyChallengeSettings>("DailyChallengeSettings", _dailyChallengeSettings);
    if (!ServerTimeUtil::ServerTimeReady() || Scenes::ActiveName() != "Default")
        return;
    if (DayBoundaryPassed())
        ResetDate();
}

bool DailyChallengeController::DayBoundaryPassed() const
{
    // With no boundary stored the day counts as passed, which makes ResetDate store the first one.
    const auto reset = Stored(UserStateUtil::Data()->DailyChallengeResetDate);
    if (!reset)
        return true;
    // At 10:00 on the 5th with a reset at midnight on the 6th, 14 hours remain and the day goes
    // on. With the clock moved back to 10:00 on the 3rd, 62 hours remain and the day is reset.
    const DateTime now = Clock::Now();
    Log::Info("<color=red>[DailyChallenge] CheckResetDate</color> now: {0} / reset: {1} / diff: {2}", now, *reset,
              *reset - now);
    // A boundary more than a day ahead means the device's clock was set back.
    return !(now < *reset && *reset - now <= TimeSpan::FromHours(24));
}

void DailyChallengeController::ResetDate()
{
    const auto data = UserStateUtil::Data();
    const DateTime nextReset = Clock::Now().Date().AddDays(1);
    Log::Info("ResetDate(). nextReset : {0}", nextReset);
    // One day may pass without a completion: the streak is lost only when the last one is older than that.
    const auto completed = Stored(data->DailyChallengeLastCompletedDate);
    // On the 10th nextReset is the 11th, so the limit is midnight at the start of the 8th: a
    // completion on the 8th survives the missed 9th, one late on the 7th does not. Never having
    // completed counts as lost.
    const bool lost = !completed || *completed < nextReset.AddDays(-3);
    if (lost) {
        // A streak that is already zero must not overwrite the old one: it may still be waiting
        // from an earlier reset while the player stays undecided.
        if (data->DailyChallengeStreak > 0) {
            data->DailyChallengeOldStreak = data->DailyChallengeStreak;
            if (PopupManager* popups = PopupManager::Instance())
                popups->ShowGenericPopup(Translate("daily_challenge_lost streak_reminder", data->DailyChallengeStreak),
                                         false);
        }
        data->DailyChallengeStreak = 0;
    }
    // A new day deals new letters, whether or not the streak goes on.
    ForgetTodaysWord();
    // The new boundary has to be stored before the event is raised, because the button's redraw
    // takes its countdown's end from it.
    data->DailyChallengeResetDate = std::make_shared<SerializableDateTime>(nextReset);
    ++data->DailyChallengeEditCounter;
    UserStateUtil::WriteToDiskAndServer(data);
    if (DailyChallengeDateUpdated.HasListeners())
        DailyChallengeDateUpdated.Raise();
}

void DailyChallengeController::ChallengeAchieved()
{
    const auto data = UserStateUtil::Data();
    const DateTime now = Clock::Now();
    // Nothing here asks whether today was already counted, so this must be called once per
    // completed day; a second call would add another day to the streak.
    ++data->DailyChallengeStreak;
    data->DailyChallengeLastCompletedDate = std::make_shared<SerializableDateTime>(now);
    Log::Info("ChallengeAchieved(). now: {0}", now);
    // Comes after the increment, since the reminder's text depends on how far the new streak is
    // from the next reward.
    UpdateReminders();
    ++data->DailyChallengeEditCounter;
    UserStateUtil::WriteToDiskAndServer(data);
    ForgetTodaysWord();
}

void DailyChallengeController::UpdateReminders()
{
    LocalNotificationController* notifications = LocalNotificationController::Instance();
    // Cancelled before the setting is looked at, so switching reminders off also removes the one
    // already scheduled, and a new one replaces it instead of adding to it.
    if (notifications)
        notifications->CancelNotificationsInChannel(LocalNotificationChannel::DailyChallenge);
    if (!_dailyChallengeSettings.ReminderEnabled)
        return;
    const DateTime now = Clock::Now();
    // Tomorrow at the configured hour: at 20:00 with the hour set to 18, the delay is 22 hours.
    // Today's hour is not used even if it is still ahead.
    const DateTime fireTime = now.Date().AddHours(_dailyChallengeSettings.ScheduleToShowHour).AddDays(1);
    Log::Info("Setting reminder for time: {0}", _dailyChallengeSettings.ScheduleToShowHour);

    const auto data = UserStateUtil::Data();
    int days = 0;
    std::optional<Global::EventReward> reward;
    std::shared_ptr<Economy::ProgressionRewardUnlockable> tile;
    RewardCheck(data->DailyChallengeStreak, *data, days, reward, tile);
    Log::Info("daysUntilNextReward: {0}", days);
    // One day left means that tomorrow's completion reaches the claim day, so the text can promise
    // the tile.
    const bool tileTomorrow = days == 1;
    const QString title =
        Texts::Get(tileTomorrow ? "daily_challenge_tile_notification_title" : "daily_challenge_notification_title_new");
    const QString body =
        Texts::Get(tileTomorrow ? "daily_challenge_tile_notification_body" : "daily_challenge_notification_body_new");
    if (!notifications)
        return;
    notifications->ScheduleNotification(
        title, body, fireTime - now, LocalNotificationChannel::DailyChallenge,
        NotificationUtil::NotificationPriority().value(LocalNotificationType::DailyChallenge), true,
        LocalNotificationType::DailyChallenge);
}

void DailyChallengeController::RewardCheck(int testStreakCount, const MvPrivateUserStateData& data,
                                           int& daysUntilNextReward, std::optional<Global::EventReward>& nextReward,
                                           std::shared_ptr<Economy::ProgressionRewardUnlockable>& nextUnlockable) const
{
    // The outputs are cleared first, so a missing table or no match leaves both rewards empty and
    // the day count at 1,000,000.
    nextReward.reset();
    nextUnlockable.reset();
    daysUntilNextReward = 1'000'000;
    const auto table = Economy::RewardUtil::RewardTable();
    if (!table)
        return;
    // The table need not be sorted, as the smallest distance wins and a tie keeps the earlier
    // entry. With a streak of 5 and claim days 3, 7 and 14 the distances are -2, 2 and 9: day 7 is
    // chosen, or day 14 if the tile of day 7 is owned. Entries that are no tile back are passed
    // over.
    for (const Global::DailyChallengeReward& entry : table->DailyChallengeRewards) {
        const auto tile =
            Economy::RewardUtil::GetUnlockable(entry.Reward.ItemId, Economy::ProgressionUnlockableType::TileBack);
        if (!tile)
            continue;
        const int days = entry.ClaimDay - testStreakCount;
        if (days >= 0 && !Economy::RewardUtil::UnlockableAcquired(tile->UnlockableID(), data) &&
            days < daysUntilNextReward) {
            daysUntilNextReward = days;
            nextReward = entry.Reward;
            nextUnlockable = tile;
        }
    }
}

void DailyChallengeController::RecoverStreakDecision(bool recover)
{
    // Taken before the purchase count changes, so the amount checked, reported and charged is the
    // same.
    const int cost = GetRecoveryCost();
    // Letting the streak go needs a connection as well. Returning here or for lack of gems changes
    // nothing, and the lost streak keeps waiting.
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    if (recover && DiamondWallet()->GetAmount() < cost) {
        PopupManager::Instance()->ShowShopPopup(false);
        return;
    }
    const auto data = UserStateUtil::Data();
    // Reported while the old streak and the count still hold their values from before the
    // decision.
    AnalyticsInterface::RecoverStreakDecision(recover, data->DailyChallengeOldStreak,
                                              data->DailyChallengeRePurchaseCount + 1, cost);
    if (recover) {
        // The gems go at once; the streak comes back without waiting for the backend's answer.
        if (MoneyManager* money = MoneyManager::Instance())
            money->PurchaseProduct(true, money->FindProduct("spend_one_gem"), {}, {}, cost, false,
                                   "DailyChallengeStreakRecover", AnalyticsInterface::GetNewLinkID(), nullptr,
                                   std::nullopt);
        // The last completed date is left alone, so the next day's reset takes the streak away
        // again unless a challenge is completed first.
        data->DailyChallengeStreak = data->DailyChallengeOldStreak;
        ++data->DailyChallengeRePurchaseCount;
    } else {
        // The recovery price is worked out from this count, so letting a streak go starts the
        // series of purchases afresh.
        data->DailyChallengeRePurchaseCount = 0;
    }
    // Cleared for both choices before the listeners run; the button would otherwise still draw the
    // lost state.
    data->DailyChallengeOldStreak = 0;
    ++data->DailyChallengeEditCounter;
    UserStateUtil::WriteToDiskAndServer(data);
    if (DailyChallengeDateUpdated.HasListeners())
        DailyChallengeDateUpdated.Raise();
    if (DailyChallengeStreakRecoveryDecisionMade.HasListeners())
        DailyChallengeStreakRecoveryDecisionMade.Raise();
    MatchController::getInstance()->StartDailyChallenge(StartLocation::HomeScreen);
}

int DailyChallengeController::GetRecoveryCost() const
{
    return _dailyChallengeSettings.RecoveryCost(UserStateUtil::Data()->DailyChallengeRePurchaseCount);
}

bool DailyChallengeController::HasCompletedToday() const
{
    // The boundary less one day is the start of the current day: with a reset at midnight on the
    // 6th, a completion from midnight on the 5th onwards counts.
    const auto data = UserStateUtil::Data();
    const auto completed = Stored(data->DailyChallengeLastCompletedDate);
    const auto reset = Stored(data->DailyChallengeResetDate);
    return completed && reset && *completed >= reset->AddDays(-1);
}

QString DailyChallengeController::GetStreakCountDisplay(int offset, bool frontload) const
{
    // The offset lets a caller count a day not yet completed: a streak of 4 with offset 1 gives 5.
    // The singular suffix is for exactly 1, so 0 takes the plural.
    const int days = UserStateUtil::Data()->DailyChallengeStreak + offset;
    if (frontload)
        return Texts::Get("daily_challenge_day_prefix") + " " + QString::number(days);
    return QString::number(days) + " " +
           Texts::Get(days == 1 ? "daily_challenge_day_suffix" : "daily_challenge_days_suffix");
}

QString DailyChallengeController::GetDailyMatchId() const
{
    // The id carries the boundary's date, which is the day after the one being played: a reset on
    // 6 March gives the prefix followed by ";6,3," and the year. Without a boundary it is the bare
    // prefix.
    const auto reset = Stored(UserStateUtil::Data()->DailyChallengeResetDate);
    if (!reset)
        return ID_PREFIX;
    return ID_PREFIX + ";" + QString::number(reset->Day()) + "," + QString::number(reset->Month()) + "," +
           QString::number(reset->Year());
}

bool DailyChallengeController::IsExpiredDailyChallengeId(const QString& id) const
{
    // Since the id follows the boundary, a reset makes the ids of earlier days expire. Ids without
    // the prefix belong to other games and are never expired here.
    return id.contains(ID_PREFIX) && id != GetDailyMatchId();
}
