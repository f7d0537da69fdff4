/*
 * Decides when the day's gift can be claimed, moves the claim dates and streak, pays the gift and
 * opens its popup. The check is tried when settings arrive, when the server clock's offset updates
 * and when the home screen is ready, and goes ahead once all its conditions hold. A claim changes
 * the shared user record first, then pays, writes to disk and shows the popup; the server is
 * written a frame later. A refused payment puts the saved dates and streak back.
 */
#include "economy/recurring/DailyRewardController.h"

#include "analytics/AnalyticsInterface.h"
#include "economy/rewards/ClientPropertyReader.h"
#include "economy/rewards/RewardManager.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/notifications/LocalNotificationController.h"
#include "shell/popups/PopupManager.h"

namespace Economy {

namespace {

const char* const TAG = "[DailyRewardController]";

bool MatchRewardsPending()
{
    const auto pending = SaveDataManager::Instance()->LastMatchRewards();
    return pending && !pending->isEmpty();
}

/// The day's gift is not yet taken at `now`: none was ever, or its next day has come.
bool Claimable(const MvPrivateUserStateData& data, const DateTime& now)
{
    // A date missing from the record and one that yields no value both end as nullopt, and either
    // one makes the gift claimable.
    const auto last = data.DailyRewardLastClaimDate ? data.DailyRewardLastClaimDate->Date() : std::nullopt;
    const auto next = data.DailyRewardNextClaimDate ? data.DailyRewardNextClaimDate->Date() : std::nullopt;
    return !last || !next || now >= *next;
}

} // namespace

DailyRewardController::DailyRewardController() : _dailyGiftTable(DailyGiftTable::BuiltIn()) {}

void DailyRewardController::OnEnable()
{
    FollowSettings(this, [this](const std::shared_ptr<SettingsData>& settings) { InitializeWithSettings(settings); });
    ServerTimeUtil::OnServerOffsetUpdated().Subscribe(this, &DailyRewardController::CheckDisplayDailyGift);
}

void DailyRewardController::OnDisable()
{
    UnfollowSettings(this);
    ServerTimeUtil::OnServerOffsetUpdated().Unsubscribe(this);
    if (PopupManager* popups = PopupManager::Existing(); popups && _listeningToPopupDismiss)
        popups->OnLastPopupDismissed.Unsubscribe(this);
    // Cleared together with the subscription, so that TryShowDailyGift can subscribe again after
    // the next OnEnable.
    _listeningToPopupDismiss = false;
}

void DailyRewardController::InitializeWithSettings(const std::shared_ptr<SettingsData>& settings)
{
    // Set even when the settings carry no gift table: the import then keeps the current one, and
    // the check may still run.
    _receivedServerSettings = true;
    _dailyGiftTable.ImportTable(
        ReadClientProperty<DailyGiftTableSerializable>(PropertiesOf(settings), "NewDailyGifts"));
    CheckDisplayDailyGift();
}

void DailyRewardController::AllowAndCheckDailyGiftPopup()
{
    _canShowPopup = true;
    CheckDisplayDailyGift();
}

// May be called any number of times and in any order of events: whichever condition is met last
// starts the claim, and once it is made, later calls that day stop at Claimable.
void DailyRewardController::CheckDisplayDailyGift()
{
    if (MatchRewardsPending()) {
        Log::Info("LastMatchRewards pending, returning daily reward");
        return;
    }
    if (CanCheck() && _canShowPopup)
        CheckAwardDailyGift();
}

bool DailyRewardController::CanCheck() const
{
    // UserStatesSet is tested before Data() is read, so the order of these conditions matters.
    return !MatchRewardsPending() && UserStateUtil::UserStatesSet() &&
           UserStateUtil::Data()->CompletedFirstChapterTutorial && _receivedServerSettings &&
           ServerTimeUtil::InitServerOffset() && Global::ConnectionManager::HasConnection();
}

bool DailyRewardController::GiftDue() const
{
    return _canAwardDailyGifts && CanCheck() && Claimable(*UserStateUtil::Data(), ServerTimeUtil::GetServerTime());
}

void DailyRewardController::CheckAwardDailyGift()
{
    const auto data = UserStateUtil::Data();
    const DateTime now = ServerTimeUtil::GetServerTime();
    // Copied before anything moves, because ClaimRefused can restore only what is kept here.
    _unclaimed = Unclaimed{data->DailyRewardLastClaimDate, data->DailyRewardNextClaimDate, data->DailyRewardStreak};
    const auto last = data->DailyRewardLastClaimDate ? data->DailyRewardLastClaimDate->Date() : std::nullopt;
    const auto next = data->DailyRewardNextClaimDate ? data->DailyRewardNextClaimDate->Date() : std::nullopt;
    if (!Claimable(*data, now)) {
        // The next date has a value here, since Claimable returns true without one.
        Log::Info("{0} Nothing to claim before {1}", TAG, next->ToString());
        return;
    }
    if (last && next) {
        // The next date is a midnight, so the streak has one whole day to grow. After a claim on
        // the 10th, next is the 11th at 00:00: a claim up to the 12th at 00:00 adds one, a later
        // one starts again at 0.
        if (now > next->AddDays(1)) {
            Log::Info("{0} A day was missed: the streak starts again", TAG);
            data->DailyRewardStreak = 0;
        } else {
            data->DailyRewardStreak += 1;
            Log::Info("{0} The streak grows to {1}", TAG, data->DailyRewardStreak);
        }
    } else {
        Log::Info("{0} The first daily gift", TAG);
        data->DailyRewardStreak = 0;
    }
    data->DailyRewardLastClaimDate = std::make_shared<SerializableDateTime>(now);
    // Date() cuts the time off, so the next gift opens at midnight and not 24 hours later: a claim
    // at 23:50 opens the next one after ten minutes.
    data->DailyRewardNextClaimDate = std::make_shared<SerializableDateTime>(now.AddDays(1).Date());
    Log::Info("{0} Claimed at {1}, next from {2}", TAG, now.ToString(), now.AddDays(1).Date().ToString());
    // The gift is paid with its claim, before its popup shows it: a game stopped before the tap keeps it.
    if (const auto gift = TodaysGift(data->DailyRewardStreak); gift && _canAwardDailyGifts)
        RewardManager::Instance()->AwardVariousDirect(*gift, "DailyReward", AnalyticsInterface::GetNewLinkID(), data,
                                                      false, [] {
                                                          if (DailyRewardController* gifts = Existing())
                                                              gifts->ClaimRefused();
                                                      });
    // Only the disk is written here. The server gets the record from ShowDailyGifts, which may
    // have to wait until other popups are gone.
    UserStateUtil::WriteDataToDisk(data);
    TryShowDailyGift();
}

// The streak counts from 0, so streak 0 gives entry 0 and streak 9 gives entry 4. An imported
// table may be shorter than five entries, hence the bounds check.
std::optional<QList<Global::EventReward>> DailyRewardController::TodaysGift(int streak) const
{
    const auto& days = _dailyGiftTable.GiftsPerDay.RewardsPerDay;
    const int index = RewardIndex(streak);
    if (index >= days.size()) {
        Log::Error("{0} The table has no entry {1}", TAG, index);
        return std::nullopt;
    }
    return days.at(index).Rewards;
}

void DailyRewardController::ClaimRefused()
{
    if (!_unclaimed || !UserStateUtil::UserStatesSet())
        return;
    Log::Warning("{0} The gift could not be paid, so it waits to be claimed again", TAG);
    const auto data = UserStateUtil::Data();
    data->DailyRewardLastClaimDate = _unclaimed->last;
    data->DailyRewardNextClaimDate = _unclaimed->next;
    data->DailyRewardStreak = _unclaimed->streak;
    // Each saved claim is undone at most once; a second refusal finds nothing to restore.
    _unclaimed.reset();
    UserStateUtil::WriteToDiskAndServer(data);
}

// Shows the gift at once when no popup is open, otherwise waits for the last one to be dismissed.
// The argument is unused and is there to fit the event, and the flag keeps a repeated call from
// subscribing twice.
void DailyRewardController::TryShowDailyGift(PopupTypes)
{
    PopupManager* popups = PopupManager::Instance();
    if (popups->CurrentPopupType() == PopupTypes::None) {
        if (_listeningToPopupDismiss)
            popups->OnLastPopupDismissed.Unsubscribe(this);
        _listeningToPopupDismiss = false;
        ShowDailyGifts(true, UserStateUtil::Data());
    } else if (!_listeningToPopupDismiss) {
        popups->OnLastPopupDismissed.Subscribe(this, &DailyRewardController::TryShowDailyGift);
        _listeningToPopupDismiss = true;
    }
}

void DailyRewardController::ShowDailyGifts(bool awardMode, const std::shared_ptr<MvPrivateUserStateData>& data)
{
    if (!_canAwardDailyGifts)
        return;
    const auto gift = TodaysGift(data->DailyRewardStreak);
    if (!gift)
        return;
    // Outside award mode this only displays the gift: the reminder and the server write below
    // belong to a fresh claim.
    RewardManager::Instance()->AwardDailyReward(*gift, data->DailyRewardStreak, _dailyGiftTable, data, awardMode);
    if (!awardMode)
        return;
    if (LocalNotificationController* notifications = LocalNotificationController::Instance()) {
        // The old reminder goes first, so that one from an earlier claim does not stay beside the
        // new one, which is due 23 hours 45 minutes from now.
        notifications->CancelNotificationsInChannel(LocalNotificationChannel::DailyReward);
        notifications->ScheduleNotification(
            Translate("daily_notification_title_new"), Translate("daily_notification_body"),
            TimeSpan::FromDays(1) - TimeSpan::FromMinutes(15), LocalNotificationChannel::DailyReward,
            NotificationUtil::NotificationPriority().value(LocalNotificationType::DailyReward), true,
            LocalNotificationType::DailyReward);
    }
    StartRoutine(WriteClaimToServer(data));
}

Routine DailyRewardController::WriteClaimToServer(std::shared_ptr<MvPrivateUserStateData> data)
{
    // The claim is on disk by the end of the popup's frame, and the server hears of it in the frame after, so that
    // the popup's frame does not write the record out twice.
    co_await NextFrame();
    UserStateUtil::WriteDataToServer(data);
}

} // namespace Economy
