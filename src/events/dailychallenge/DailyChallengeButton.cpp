/*
 * Draws the home page's button from the user state and keeps its countdown running. UpdateDisplay
 * is the hub: starting, coming back into view, a language change and the controller's date event
 * lead to it, and it picks the visible state and replaces the UpdateTime routine. When the time is
 * up, UpdateTime asks the controller for a new day; the reset raises the date event, which leads
 * back to UpdateDisplay and a fresh countdown. A click follows the streak flag that the last
 * redraw left behind.
 */
#include "events/dailychallenge/DailyChallengeButton.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "events/dailychallenge/DailyChallengeController.h"
#include "match/session/MatchController.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/popups/PopupManager.h"

QML_TYPE(DailyChallengeButton)

namespace {

QPointer<DailyChallengeButton> live;

} // namespace

DailyChallengeButton* DailyChallengeButton::Existing()
{
    return live;
}

void DailyChallengeButton::OnCreate()
{
    live = this;
}

void DailyChallengeButton::OnDestroy()
{
    // A newer button may have registered itself before this one is destroyed; its entry must stay.
    if (live == this)
        live = nullptr;
}

void DailyChallengeButton::OnStart()
{
    _started = true;
    Bind();
    UpdateDisplay();
}

void DailyChallengeButton::OnEnable()
{
    // The home page hides and shows its views: bound again and redrawn when it comes back, or the button would miss
    // the day's change. The first time, OnStart does it.
    if (!_started)
        return;
    Bind();
    UpdateDisplay();
}

void DailyChallengeButton::Bind()
{
    if (_bound)
        return;
    // OnStart and OnEnable both bind, so the flag keeps it to one subscription per event until
    // OnDisable clears it.
    _bound = true;
    if (DailyChallengeController* controller = DailyChallengeController::GetInstance())
        controller->DailyChallengeDateUpdated.Subscribe(this, [this] { UpdateDisplay(); });
    Texts::OnLanguageChanged().Subscribe(this, [this] { UpdateDisplay(); });
}

void DailyChallengeButton::OnDisable()
{
    if (!_bound)
        return;
    _bound = false;
    if (DailyChallengeController* controller = DailyChallengeController::GetInstance())
        controller->DailyChallengeDateUpdated.Unsubscribe(this);
    Texts::OnLanguageChanged().Unsubscribe(this);
}

void DailyChallengeButton::UpdateDisplay()
{
    DailyChallengeController* controller = DailyChallengeController::GetInstance();
    const auto data = UserStateUtil::Data();
    if (!controller || !data)
        return;
    if (data->CurrentLevel < controller->UnlockLevel()) {
        _activeGO->setVisible(false);
        _playedGO->setVisible(false);
        _lostGO->setVisible(false);
        // A countdown left from an earlier redraw would go on writing the timer text and playing
        // clips.
        _updateRoutine.Stop();
        return;
    }
    // The old streak is above zero only between the reset that lost it and the player's decision,
    // so zero means nothing waits to be recovered.
    _isStreakActive = data->DailyChallengeOldStreak == 0;
    if (!_isStreakActive) {
        _lostGO->setVisible(true);
        _activeGO->setVisible(false);
        _playedGO->setVisible(false);
        _countLostText->setProperty("text", QString::number(data->DailyChallengeOldStreak));
    } else {
        _lostGO->setVisible(false);
        const bool done = controller->HasCompletedToday();
        const QString streak = controller->GetStreakCountDisplay(0, false);
        _activeGO->setVisible(!done);
        _playedGO->setVisible(done);
        (done ? _playedText : _activeText)->setProperty("text", streak);
    }
    // The previous countdown holds the old end time and would write to the same text as the new
    // one.
    _updateRoutine.Stop();
    _updateRoutine = StartRoutine(UpdateTime());
}

Routine DailyChallengeButton::UpdateTime()
{
    const auto data = UserStateUtil::Data();
    // Without a stored boundary there is nothing to count down to: the zero span blanks the text
    // and the routine ends.
    if (!data || !data->DailyChallengeResetDate || !data->DailyChallengeResetDate->Date()) {
        ShowTime(TimeSpan());
        co_return;
    }
    const DateTime end = *data->DailyChallengeResetDate->Date();
    co_await Seconds(0);
    while (true) {
        const TimeSpan left = end - Clock::Now();
        ShowTime(left);
        // The wait shrinks with the time left: 2 hours left redraws every 6 seconds, 40 minutes
        // every 3, and 5 minutes every second.
        double wait = 6;
        if (left.Hours() <= 0)
            wait = left.TotalMinutes() < 6 ? 1 : 3;
        if (left < TimeSpan()) {
            Log::Info("RESETTING DC");
            if (DailyChallengeController* controller = DailyChallengeController::GetInstance())
                controller->CheckResetDate();
            co_return;
        }
        co_await Seconds(wait);
    }
}

void DailyChallengeButton::ShowTime(TimeSpan timeLeft)
{
    _timerText->setProperty("text", timeLeft == TimeSpan() ? QString() : GetTimeRemainingText(timeLeft));
    const QString clip = timeLeft.TotalMinutes() > 10 ? _timeCountdownLoopClip : _timeCountdownFlashClip;
    // The clip loops: it starts again only when the other one takes over or it was stopped.
    if (clip != _currentClip || !FindClip(clip).IsPlaying()) {
        // The outgoing clip loops too, so it has to be stopped or both would play at once.
        if (!_currentClip.isEmpty() && _currentClip != clip)
            FindClip(_currentClip).Stop();
        _currentClip = clip;
        PlayClip(clip);
    }
}

QString DailyChallengeButton::GetTimeRemainingText(TimeSpan span)
{
    // 59 minutes 30 seconds is shown as 59 and 30, 3 hours 5 minutes 20 seconds as 3 and 5. A
    // missing text key gives an empty string.
    if (span.Hours() <= 0)
        return Texts::Has("time_minutes_seconds") ? Translate("time_minutes_seconds", span.Minutes(), span.Seconds())
                                                  : QString();
    return Texts::Has("time_hours_minutes") ? Translate("time_hours_minutes", span.Hours(), span.Minutes()) : QString();
}

void DailyChallengeButton::ButtonClicked()
{
    // With a lost streak waiting no match starts here: RecoverStreakDecision starts it once the
    // player has chosen.
    if (_isStreakActive) {
        MatchController::getInstance()->StartDailyChallenge(StartLocation::HomeScreen);
        return;
    }
    PopupManager::Instance()->ShowRecoverStreakPopup(UserStateUtil::Data()->DailyChallengeOldStreak);
}
