/*
 * Switches a journey round between a play button and a paid skip button, depending on how much of
 * the wait between rounds is left. DisplayPlayButton stores the configuration and starts a
 * countdown that keeps the time and gem price current until the wait ends. A skip click either
 * pays and moves the stored finish time back, or opens the shop when gems are short; a paid skip
 * goes straight on to PlayClick, which starts the match. The price and last played round are
 * shared fields, so the time must be read before a wait is removed.
 */
#include "events/journeys/JourneyPlayButton.h"

#include "analytics/AnalyticsInterface.h"
#include "economy/money/MoneyManager.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "events/journeys/JourneyRules.h"
#include "events/runtime/EventController.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "match/session/MatchController.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/home/DefaultModel.h"
#include "shell/notifications/LocalNotificationController.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"

QML_TYPE(JourneyPlayButton)

namespace {

bool OnlineRound(const JourneysEventConfiguration& journey)
{
    const int round = journey.GetCurrentRoundNumber();
    // The round number serves as a zero-based index: with 8 rounds, 7 is the last valid one and 8
    // means none is left. Missing or out-of-range rounds count as offline, so no connection is
    // demanded for them.
    if (!journey.RoundConfigurations || round < 0 || round >= journey.RoundConfigurations->size())
        return false;
    const GamePlayType kind = (*journey.RoundConfigurations)[round].GamePlayType;
    return kind == GamePlayType::Instant || kind == GamePlayType::Classic;
}

} // namespace

// Also refreshes _lastRoundPlayed, which RemoveWait needs later. Time comes from the server clock,
// and without a configuration the wait is zero.
TimeSpan JourneyPlayButton::GetTimeTilCanPlay()
{
    if (!_eventConfig)
        return TimeSpan();
    const auto data = UserStateUtil::Data();
    _lastRoundPlayed = JourneyRules::LastRoundPlayed(*_eventConfig, *data);
    return JourneyRules::TimeTilCanPlay(*_eventConfig, *data, ServerTimeUtil::GetServerTime());
}

void JourneyPlayButton::ShowReady()
{
    if (_playButtonHolder)
        _playButtonHolder->setVisible(true);
    if (_skipWaitButtonHolder)
        _skipWaitButtonHolder->setVisible(false);
    _countdown.Stop();
}

void JourneyPlayButton::DisplayPlayButton(std::shared_ptr<JourneysEventConfiguration> config)
{
    _eventConfig = std::move(config);
    const TimeSpan left = GetTimeTilCanPlay();
    if (left <= TimeSpan()) {
        ShowReady();
        return;
    }
    if (_playButtonHolder)
        _playButtonHolder->setVisible(false);
    if (_skipWaitButtonHolder)
        _skipWaitButtonHolder->setVisible(true);
    SetGemsToUnlock(left);
    if (_timeRemainingText)
        _timeRemainingText->setProperty("text", GetTimeRemainingText(left));
    // Stopping the old routine first keeps a repeated call from leaving two countdowns writing to
    // the same labels.
    _countdown.Stop();
    _countdown = StartRoutine(CountdownTime());
}

void JourneyPlayButton::SetGemsToUnlock(TimeSpan timeTilUnlock)
{
    // The price follows the time left, and the stored value is also the amount charged on a click.
    _gemsToUnlock =
        JourneyRules::SkipPrice(timeTilUnlock, EventController::Instance()->Settings().GemCostPerHourToUnlockEvents);
    if (_gemCostText)
        _gemCostText->setProperty("text", QString::number(_gemsToUnlock));
}

QString JourneyPlayButton::GetTimeRemainingText(TimeSpan span)
{
    return JourneyRules::TimeRemainingText(span);
}

Routine JourneyPlayButton::CountdownTime()
{
    // DisplayPlayButton has just filled the labels, so the first update can wait a second.
    co_await Seconds(1);
    while (true) {
        const TimeSpan left = GetTimeTilCanPlay();
        if (left <= TimeSpan()) {
            // Sets the visibility directly, because ShowReady would also stop _countdown, the
            // routine running at this point.
            if (_playButtonHolder)
                _playButtonHolder->setVisible(true);
            if (_skipWaitButtonHolder)
                _skipWaitButtonHolder->setVisible(false);
            co_return;
        }
        if (_timeRemainingText)
            _timeRemainingText->setProperty("text", GetTimeRemainingText(left));
        // Sleeps until the shown text can next change. With 1 day, 2 hours and 15 minutes left
        // that is 15 × 60 = 900 seconds; with 3 hours, 5 minutes and 20 seconds it is 20 seconds;
        // under an hour, a remainder of 350 milliseconds gives 0.35 seconds. The lower limits of 1
        // prevent a zero wait from spinning the loop.
        double wait = 1;
        if (left.Days() >= 1)
            wait = std::max(1, left.Minutes()) * 60.0;
        else if (left.Hours() <= 0)
            wait = left.Milliseconds() > 0 ? left.Milliseconds() / 1000.0 : 1.0;
        else
            wait = std::max(1, left.Seconds());
        SetGemsToUnlock(left);
        co_await Seconds(wait);
    }
}

void JourneyPlayButton::OnSkipWaitClick()
{
    if (!_eventConfig)
        return;
    // Asked before any gems are spent, so a player without a connection does not pay for an online
    // round that cannot start.
    if (OnlineRound(*_eventConfig) && !Global::ConnectionManager::HasConnectionElsePopup())
        return;
    // A wait that ran out while the button showed costs nothing: the round just starts.
    if (GetTimeTilCanPlay() <= TimeSpan()) {
        ShowReady();
        PlayClick();
        return;
    }
    MoneyManager* money = MoneyManager::Instance();
    // Compares with the price last written to the label; the time check above does not recalculate
    // it.
    if (money->DiamondWalletData()->GetAmount() >= _gemsToUnlock) {
        money->PurchaseProduct(true, money->FindProduct("spend_one_gem"), {}, {}, _gemsToUnlock, false,
                               "JourneysRoundSkip", AnalyticsInterface::GetNewLinkID(), nullptr, std::nullopt);
        RemoveWait();
        return;
    }
    // The flag keeps a second click from subscribing again while the shop is still awaited.
    if (!_showingShop)
        PopupManager::Instance()->OnPopupDismissed.Subscribe(this, &JourneyPlayButton::CloseSlidesOnPause);
    _showingShop = true;
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->SetCloseSlidesOnPause(false);
    PopupManager::Instance()->ShowShopPopup(false);
}

void JourneyPlayButton::RemoveWait()
{
    // The round opens now, so a pending reminder that it has unlocked would be pointless.
    if (auto* notifications = LocalNotificationController::Instance())
        notifications->CancelNotificationsOfType(LocalNotificationType::JourneyRoundUnlocks);
    const auto data = UserStateUtil::Data();
    AnalyticsInterface::OnUnlockJourney(_eventConfig, data->EventRoundCompletion.value(_eventConfig->EventID(), false),
                                        _gemsToUnlock);
    // Edits the stored finish time in place: a finish at 14:00 with a skipped wait of 8 hours
    // becomes 06:00. Without an entry for the event nothing is shifted.
    if (DateTime* ended = data->EventCompletionTimes.find(_eventConfig->EventID()))
        *ended = *ended - JourneyRules::SkippedWait(_lastRoundPlayed);
    // Must follow the edit above, or the shortened wait would not be part of what is saved.
    UserStateUtil::WriteToDiskAndServer(data);
    // The wait is gone: the button shows play at once, so a press stopped by the end warning cannot pay twice.
    ShowReady();
    PlayClick();
}

void JourneyPlayButton::PlayClick()
{
    if (!_eventConfig)
        return;
    if (OnlineRound(*_eventConfig) && !Global::ConnectionManager::HasConnectionElsePopup())
        return;
    // Within the last 10 minutes, inclusive, the first press only shows the warning and the next
    // one plays. The flag belongs to this button object, so a new button warns again.
    if (!_hasSeenTimeoutWarning &&
        _eventConfig->GetEndDate(false) - ServerTimeUtil::GetServerTime() <= TimeSpan::FromMinutes(10)) {
        _hasSeenTimeoutWarning = true;
        PopupManager::Instance()->ShowGenericPopup(Translate("event_finish_warning_body"), false, false);
        return;
    }
    Log::Info("Play click");
    // A view other than events is reported as the home screen.
    const StartLocation location = Default::Model::getInstance().currentView() == Default::Model::View::events
                                       ? StartLocation::EventScreen
                                       : StartLocation::HomeScreen;
    MatchController::getInstance()->EventClicked(location, StartState::Random);
}

void JourneyPlayButton::CloseSlidesOnPause(PopupTypes popup)
{
    // The event reports other popups too; acting on them would end the shop handling while the
    // shop is still open.
    if (popup != PopupTypes::Shop)
        return;
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->SetCloseSlidesOnPause(true);
    _showingShop = false;
    PopupManager::Instance()->OnPopupDismissed.Unsubscribe(Owner(this));
}

void JourneyPlayButton::OnDisable()
{
    // Covers a button disabled before the shop closes: it restores the slides setting and drops
    // the subscription, which CloseSlidesOnPause would otherwise have done.
    if (!_showingShop)
        return;
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->SetCloseSlidesOnPause(true);
    _showingShop = false;
    if (PopupManager* popups = PopupManager::Instance())
        popups->OnPopupDismissed.Unsubscribe(Owner(this));
}
