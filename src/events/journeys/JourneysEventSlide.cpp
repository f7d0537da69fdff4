/*
 * Builds the journey map from the current event and looks after its clock, scrolling and popup
 * subscriptions until the slide is disabled. Init runs its steps in a fixed order, because they
 * hand results on through members: the last round's outcome picks the scroll times, these and the
 * reward state go into the segments, and the segments supply the scroll target. The time display,
 * the avatar and the scroll then run as separate routines. The experience award is a chain of
 * callbacks between the bar and the popup manager, and OnDisable drops the subscriptions made on
 * shared managers.
 */
#include "events/journeys/JourneysEventSlide.h"

#include "analytics/AnalyticsInterface.h"
#include "economy/progression/ProgressionManager.h"
#include "economy/rewards/RewardManager.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Templates.h"
#include "events/journeys/JourneyNode.h"
#include "events/journeys/JourneyRound.h"
#include "events/journeys/JourneyRules.h"
#include "events/journeys/JourneysExperienceBar.h"
#include "events/runtime/EventController.h"
#include "events/screens/EventCards.h"
#include "foundation/core/DateTimeExtensions.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "shell/sound/AudioManager.h"

#include <cmath>

QML_TYPE(JourneysEventSlide)

int JourneysEventSlide::RoundCount() const
{
    // The final reward is counted too, so a journey with 6 rounds to play gives 7.
    return _eventConfig && _eventConfig->RoundConfigurations ? int(_eventConfig->RoundConfigurations->size()) : 0;
}

int JourneysEventSlide::CurrentRoundNumber() const
{
    // Nothing here bounds the number, so it has to be checked against RoundCount() before it
    // indexes the entries.
    return _eventConfig ? _eventConfig->GetCurrentRoundNumber() : 0;
}

// Segments are stored from the final reward down, so the index runs against the round number: with
// 7 entries round 6 is at 0 and round 0 at 6. The start segment follows at 7 and cannot be reached
// here, as its round would be −1. A round out of range, or a call before SpawnRounds, gives null.
JourneyRound* JourneysEventSlide::SegmentOfRound(int round) const
{
    const int index = RoundCount() - 1 - round;
    if (round < 0 || index < 0 || index >= _spawnedRounds.size())
        return nullptr;
    return _spawnedRounds[index];
}

// Does its work only for a journey with at least one entry; the steps after that check dereference
// the configuration and take the last entry without testing again.
void JourneysEventSlide::Init(const QString& location, bool fromHomeScreen)
{
    Q_UNUSED(fromHomeScreen);
    // Comes before the early return, so the button is there even when no map can be built.
    Show(_backButton, true);
    // The cast gives null when the current event is of another kind. The shared pointer keeps the
    // configuration alive for the routines even if the model moves on to another event.
    _eventConfig =
        std::dynamic_pointer_cast<JourneysEventConfiguration>(Global::Model::getInstance().CurrentEventConfig());
    if (!_eventConfig || !_eventConfig->RoundConfigurations || _eventConfig->RoundConfigurations->isEmpty())
        return;
    AnalyticsInterface::OnEventSlideOpen(_eventConfig, location);
    // From here the order matters. The checkpoint flag is read by the tooltip icons and the
    // segments, ConfigureScrolling finds the win that ConfigurePreviousRoundReward asks about, and
    // the reward flag and the wait times must be settled before SpawnRounds passes them on.
    ConfigureCheckpointDisplay();
    CheckShowReEntry();
    ConfigureUIText();
    ConfigureTooltipIcons();
    InitRandom();
    ConfigureScrolling();
    ConfigurePreviousRoundReward();
    ConfigureTime();
    StartRoutine(UpdateTime());
    SpawnRounds();
    // The dynamic template is optional; a theme without it adds nothing to the round holder.
    const QString dynamicPath = ResourceDirectory + DynamicPrefabPath;
    if (Templates::Exists(dynamicPath))
        _spawnedDynamicObj.append(Templates::Create(dynamicPath, _roundHolder));
    StartRoutine(PositionAvatar());
    Show(_roundHolder, true);
    // Has to follow SpawnRounds, which picks _scrollRound; with that still null the scroll would
    // be skipped.
    StartRoutine(ScrollMap(true));
    if (Global::ConnectionManager* connection = Global::ConnectionManager::getInstance())
        connection->AppLostConnection.Subscribe(this, &JourneysEventSlide::CheckCloseSlideOnConnectionLost);
}

void JourneysEventSlide::ConfigureCheckpointDisplay()
{
    const auto& rounds = *_eventConfig->RoundConfigurations;
    _displayCheckpoints = JourneyRules::DisplayCheckpoints(rounds);
    const int c = CurrentRoundNumber();
    // Round 0 does not count even when its entry is marked. The bound is tested before the index,
    // so a round past the end reads no entry.
    _currentRoundIsCheckpoint = _displayCheckpoints && c < rounds.size() && c > 0 && rounds[c].IsCheckpoint;
}

void JourneysEventSlide::ConfigureUIText()
{
    // A missing or empty translation falls back to the raw event name, so the title is not blanked
    // by it.
    const QString translated = Texts::Has(_eventConfig->EventName) ? Translate(_eventConfig->EventName) : QString();
    if (_titleText)
        _titleText->setProperty("text", (translated.isEmpty() ? _eventConfig->EventName : translated).toUpper());
    const int n = RoundCount();
    const int c = CurrentRoundNumber();
    // The last entry is not played, so standing on it means the rounds are done: with 7 entries
    // that is round 6, shown as "6 / 6".
    _finalRoundComplete = c == n - 1;
    if (_roundNumberText)
        _roundNumberText->setProperty("text", QString::number(c) + " / " + QString::number(std::max(0, n - 1)));
    if (_roundNumberImage)
        _roundNumberImage->setProperty("fill", JourneyRules::Fill(c, n));
}

void JourneysEventSlide::ConfigureTooltipIcons()
{
    const int c = CurrentRoundNumber();
    if (!_tooltipSetter || c < 0 || c >= RoundCount())
        return;
    _tooltipSetter->Init((*_eventConfig->RoundConfigurations)[c].GamePlayType, _displayCheckpoints);
}

void JourneysEventSlide::InitRandom()
{
    _debugMode = false;
    // Equal seeds give equal draws, and the sign is dropped: −42 and 42 start the same sequence.
    _randomGen = Random(std::abs(_eventConfig->GetSeed()));
}

// Sorts the visit into three cases by the stored result for this event: a win, a loss or no result
// yet. Only the last gets a timed scroll from the top; after a played round the duration of 0
// makes ScrollMap jump to its target.
void JourneysEventSlide::ConfigureScrolling()
{
    _wonLastRound = false;
    const auto& rounds = *_eventConfig->RoundConfigurations;
    bool finalHasTile = false;
    for (const Global::EventReward& reward : rounds.last().Rewards)
        if (reward.Currency == Global::EventCurrencies::TileBack)
            finalHasTile = true;
    const auto data = UserStateUtil::Data();
    // A pointer keeps a missing result (null) apart from a stored loss (false).
    const bool* won = data->EventRoundCompletion.find(_eventConfig->EventID());
    if (won && *won) {
        _wonLastRound = true;
        _waitAtTopScrollTime = 0;
        _scrollDownTime = 0;
    } else if (won) {
        _waitAtTopScrollTime = 0;
        _scrollDownTime = 0;
        // There is no completed round to animate, so its wait is dropped and the current round
        // takes the wait meant for this case.
        _completedRoundAnimWaitTime = 0;
        _currentRoundAnimWaitTime = _currentRoundAnimNoCompleteWaitTime;
    } else {
        _completedRoundAnimWaitTime = 0;
        _currentRoundAnimWaitTime = _currentRoundAnimNoCompleteWaitTime;
        // The duration grows with the map: at the default 0.25 s a round, 20 entries take 5 s.
        _scrollDownTime = _scrollTimePerRound * RoundCount();
        if (finalHasTile)
            _waitAtTopScrollTime = _waitAtTopWithTileScrollTime;
    }
}

// Decides whether the last win still has a reward to show on the map. It relies on _wonLastRound,
// so ConfigureScrolling must have run.
void JourneysEventSlide::ConfigurePreviousRoundReward()
{
    if (!_wonLastRound)
        return;
    const int c = CurrentRoundNumber();
    const auto data = UserStateUtil::Data();
    const QList<int>* rewarded = data->EventRoundRewarded.find(_eventConfig->EventID());
    // The win belongs to round c − 1. If the player stands on 4 and 3 is already in the rewarded
    // list, the win counts as animated and no popup is listened for.
    if ((rewarded && rewarded->contains(c - 1)) || c >= RoundCount()) {
        _alreadyAnimated = true;
        return;
    }
    if (c - 1 >= 0 && (*_eventConfig->RoundConfigurations)[c - 1].DisplayReward) {
        _rewardingRound = true;
        PopupManager* popups = PopupManager::Instance();
        popups->OnLastPopupDismissed.Subscribe(this, &JourneysEventSlide::OnRewardFlowComplete);
        popups->OnPopupDismissed.Subscribe(this, &JourneysEventSlide::OnRewardGiven);
    }
}

void JourneysEventSlide::SpawnRounds()
{
    const auto& rounds = *_eventConfig->RoundConfigurations;
    const int n = RoundCount();
    const int c = CurrentRoundNumber();
    // The scroll target lies two rounds above the current one, or one above after a win. With 10
    // entries and a loss at round 4 that is 6, or 5 if round 4 is a displayed checkpoint.
    int a = _wonLastRound ? c + 1 : c + 2;
    if (_displayCheckpoints && c < n && rounds[c].IsCheckpoint)
        a -= 1;
    // The target drops by the rounds at stake, so that the stretch down to the checkpoint comes
    // into view.
    if (_showingReEntryPopup)
        a -= _levelsLostFromReEntry;
    // No segment lies that high: _scrollRound stays null, the map rests at its top, and the
    // segments are told a scroll time of 0.5 s.
    if (a >= n) {
        _scrollDownTime = 0;
        _waitAtTopScrollTime = 0.5;
    }
    const QString path = ResourceDirectory + RoundPrefabPath;
    const float scrollTime = float(_scrollDownTime + _waitAtTopScrollTime);
    // Runs one step past the entries to −1, the start segment. SegmentOfRound depends on this
    // order from the top down.
    for (int r = n - 1; r >= -1; --r) {
        auto* segment = Templates::Create<JourneyRound>(path, _roundHolder);
        _spawnedRounds.append(segment);
        segment->setObjectName("JourneyRound" + QString::number(_spawnedRounds.size() - 1));
        // Higher segments are drawn over lower ones, so a bridge from below ends under the node it reaches.
        segment->setZ(r + 2);
        const NodeLocation mine = r < 0 ? NodeLocation::Start : rounds[r].NodeLocation;
        const NodeLocation next = r + 1 < n ? rounds[r + 1].NodeLocation : NodeLocation::None;
        // Round 0 follows the start and the start follows nothing, so the entry below round 0 is
        // never read.
        const NodeLocation previous =
            r < 0 ? NodeLocation::None : (r == 0 ? NodeLocation::Start : rounds[r - 1].NodeLocation);
        segment->Init(mine, next, previous, r, _eventConfig->Theme, _rewardingRound, _randomGen, scrollTime,
                      float(_currentRoundAnimWaitTime), float(_completedRoundAnimWaitTime), _debugMode,
                      _displayCheckpoints);
    }
    // The lookups need the full list, so they wait until the loop is over. A current round past
    // the end leaves this null.
    _currentRound = SegmentOfRound(c);
    if (_wonLastRound)
        _completedRound = SegmentOfRound(c - 1);
    // A target below 0 is raised to round 0, because SegmentOfRound gives null for negative
    // rounds.
    if (a < n)
        _scrollRound = SegmentOfRound(std::max(a, 0));
    // Done after the segments are added, so that the avatar's holder ends up last among its
    // siblings; Qt Quick paints later siblings over earlier ones of equal z.
    if (_myAvatarHolder && _myAvatarHolder->parentItem())
        SetSiblingIndex(_myAvatarHolder, int(_myAvatarHolder->parentItem()->childItems().size()) - 1);
}

JourneyRound* JourneysEventSlide::GetRoundAnimParticleTarget() const
{
    return _completedRound ? _completedRound.data() : _currentRound.data();
}

// After a win this is the round just won, one below the current one; null when that round has no
// segment.
JourneyRound* JourneysEventSlide::GetInitialRound() const
{
    const int c = CurrentRoundNumber();
    return SegmentOfRound(_wonLastRound ? c - 1 : c);
}

// Gives the contentY that brings a segment under the header, kept within the scrollable range.
// With the segment at 1200, a height of 400 and a header of 160 it is 1200 + 100 − 160 = 1140.
double JourneysEventSlide::SnapPosition(JourneyRound* round) const
{
    if (!round || !_scrollRect)
        return 0;
    const double view = _scrollRect->height();
    const double content = _scrollRect->property("contentHeight").toDouble();
    QQuickItem* contentItem = _scrollRect->property("contentItem").value<QQuickItem*>();
    const QPointF top = round->mapToItem(contentItem ? contentItem : _roundHolder.data(), QPointF(0, 0));
    // The segment comes to the top of the view, below what of the header lies over the view, a quarter of it down;
    // the rounds below it, the current one among them, fill the view.
    const QQuickItem* band = _titleText ? _titleText->parentItem() : nullptr;
    const double header = band ? std::max(0.0, band->height() - _scrollRect->y() - 40) : 200;
    const double y = top.y() + round->height() * 0.25 - header;
    // The inner maximum matters when the content is shorter than the view: std::clamp needs an
    // upper bound that is not below the lower one.
    return std::clamp(y, 0.0, std::max(0.0, content - view));
}

// Waits a frame before measuring, then takes one of three ways: placed at once for the re-entry
// offer, no movement without a target, or an eased scroll.
Routine JourneysEventSlide::ScrollMap(bool initialScroll)
{
    co_await NextFrame(); // the column has laid the segments out
    if (_showingReEntryPopup) {
        // Placed at once, half a segment higher, so that the checkpoint and the lost rounds show under the offer.
        JourneyRound* target = _scrollRound ? _scrollRound.data() : _currentRound.data();
        // Taking off half a segment can undo the clamp of SnapPosition: 100 less half of 400 is
        // −100, which is held at 0.
        if (_scrollRect && target)
            _scrollRect->setProperty("contentY", std::max(0.0, SnapPosition(target) - target->height() / 2));
        // This way out does not raise OnScrolledAction.
        co_return;
    }
    if (initialScroll && _scrollRect)
        _scrollRect->setProperty("contentY", 0);
    // Listeners still hear that the scroll is over, one frame later, although nothing moved.
    if (!_scrollRound) {
        co_await NextFrame();
        OnScrolledAction.Raise();
        co_return;
    }
    if (initialScroll) {
        co_await Seconds(_waitAtTopScrollTime);
        if (_scrollDownTime > 0)
            AudioManager::Play("JourneysScroll");
    }
    const double end = SnapPosition(_scrollRound);
    const double start = _scrollRect ? _scrollRect->property("contentY").toDouble() : 0;
    const QEasingCurve curve = initialScroll ? _scrollAnimCurve : _avatarScrollUpAnimCurve;
    double elapsed = 0;
    while (elapsed < _scrollDownTime) {
        co_await NextFrame();
        // A frame counts as a fixed 1/60 s, so a scroll of 2.5 s takes about 150 frames. With a
        // duration of 0 the loop is not entered and nothing is divided by it.
        elapsed += 1.0 / 60.0;
        const double t = curve.valueForProgress(std::min(1.0, elapsed / _scrollDownTime));
        if (_scrollRect)
            _scrollRect->setProperty("contentY", start + (end - start) * t);
    }
    // Sets the exact end, which is also the whole move when the duration is 0.
    if (_scrollRect)
        _scrollRect->setProperty("contentY", end);
    co_await NextFrame();
    OnScrolledAction.Raise();
}

void JourneysEventSlide::ConfigureTime()
{
    // Fills the text at once, since UpdateTime waits a second before its first pass.
    if (const auto left = _eventConfig->GetTimeLeft())
        SetTimeRemainingText(*left);
    SetupTimeSwitching();
}

// The two flags remember which clip is running, so repeated time updates do not restart it. Both
// start false, so the first call plays its clip.
void JourneysEventSlide::PlayTimeClip(bool flash)
{
    if (!_timeRemainingAnim)
        return;
    if (flash && !_playingFlashAnim) {
        _timeRemainingAnim->PlayClip(_timeCountdownFlashClip);
        _playingFlashAnim = true;
        _playingLoopAnim = false;
    } else if (!flash && !_playingLoopAnim) {
        _timeRemainingAnim->PlayClip(_timeCountdownLoopClip);
        _playingLoopAnim = true;
        _playingFlashAnim = false;
    }
}

void JourneysEventSlide::SetTimeRemainingText(TimeSpan remaining)
{
    const int limit = EventController::Instance()->Settings().NeverEndingTimeDisplayLimitInHours;
    // A never-ending event with more than the limit left shows a date in place of a countdown; at
    // exactly the limit the countdown is used.
    if (_eventConfig->NeverEnding && remaining.TotalHours() > limit) {
        // One second is taken off so that an end at midnight on 1 May reads as 30 April, the last
        // day it can be played.
        if (_finalEndTimeText)
            _finalEndTimeText->setProperty("text", DateTimeExtensions::ToMonthDayStringCultureDependent(
                                                       _eventConfig->GetFinalEndDate() - TimeSpan::FromSeconds(1)));
        PlayTimeClip(false);
        Show(_availableUntilHolder, true);
        Show(_endsInHolder, false);
        return;
    }
    Show(_availableUntilHolder, false);
    Show(_endsInHolder, true);
    Show(_timeHolder, true);
    if (_timeRemainingText)
        _timeRemainingText->setProperty("text", JourneyRules::TimeRemainingText(remaining));
    // The flashing clip starts at 10 minutes left.
    PlayTimeClip(remaining.TotalMinutes() <= 10);
}

void JourneysEventSlide::SetupTimeSwitching()
{
    if (_eventConfig->RepeatAmount <= 0)
        return;
    // A never-ending event is left out because SetTimeRemainingText writes its date to the same
    // item in another format.
    if (_finalEndTimeText && !_eventConfig->NeverEnding)
        _finalEndTimeText->setProperty("text", DateTimeExtensions::ToShortDateStringCultureDependent(
                                                   _eventConfig->GetFinalEndDate() - TimeSpan::FromSeconds(1)));
    if (_timeSwitcherAnim)
        _timeSwitcherAnim->PlayClip(_timeSwitcherClip);
}

// Refreshes the text when its smallest shown unit is due to change, not every second, and closes
// the slides once the end has passed.
Routine JourneysEventSlide::UpdateTime()
{
    co_await Seconds(1);
    const DateTime end = _eventConfig->GetEndDate(false);
    double wait = 1;
    while (true) {
        const TimeSpan remaining = end - ServerTimeUtil::GetServerTime();
        SetTimeRemainingText(remaining);
        if (remaining.TotalMilliseconds() < 0) {
            if (SlidesScript* slides = SlidesScript::getInstance())
                slides->CloseAllSlides();
            co_return;
        }
        // With 2 days, 3 hours and 17 minutes left it sleeps 17 minutes, close to the next change
        // of the hour; 0 minutes still sleeps one. Below a day the seconds part serves the same
        // way, and below an hour the milliseconds part, so 250 ms left over means 0.25 s.
        if (remaining.Days() >= 1)
            wait = std::max(1, remaining.Minutes()) * 60.0;
        else if (remaining.Hours() >= 1)
            wait = std::max(1, remaining.Seconds());
        else if (remaining.Milliseconds() > 0)
            wait = remaining.Milliseconds() / 1000.0;
        else
            wait = 1;
        co_await Seconds(wait);
    }
}

// Looks ahead at the rewards of the last match without granting them, so that AwardXp knows
// whether to expect a level-up.
void JourneysEventSlide::OnEnable()
{
    const auto pending = SaveDataManager::Instance()->LastMatchRewards();
    if (!pending || pending->isEmpty())
        return;
    _rewardXp = true;
    const auto data = UserStateUtil::Data();
    const auto table = Economy::ProgressionManager::Instance()->LevelTable();
    // Without a table this is 0, which makes the level test below fail before the table is
    // dereferenced.
    const int levels = table ? int(table->ProgressionLevels.size()) : 0;
    _rewardExpectsXp = false;
    for (const Global::EventReward& reward : *pending) {
        if (reward.Currency != Global::EventCurrencies::XP || reward.Amount <= 0)
            continue;
        // For example, 80 experience plus a reward of 30 reaches a threshold of 100 and announces
        // a level-up.
        _rewardExpectsXp = true;
        // At the top level no level-up can come.
        if (data->CurrentLevel >= 0 && data->CurrentLevel < levels - 1 &&
            data->CurrentExp + reward.Amount >= table->ProgressionLevels[data->CurrentLevel].ExpToNextLevel)
            _rewardWillLevelUp = true;
    }
}

// Starts the chain: the bar comes in, the rewards are granted, the bar goes out. Handlers are
// attached before Present so that no signal is missed.
void JourneysEventSlide::AwardXp()
{
    if (!_expBar)
        return;
    _expBar->OnExpBarAnimatedIn.Subscribe(this, [this] { OnExperienceBarAnimatedIn(); });
    _expBar->OnExpBarAnimatedOut.Subscribe(this, [this] { OnExperienceBarAnimatedOut(); });
    _rewardingXp = true;
    if (_rewardWillLevelUp) {
        _queueChapterRevealCheck = true;
        PopupManager::Instance()->OnLastPopupDismissed.Subscribe(this, &JourneysEventSlide::OnFinishLevellingUp);
    }
    _expBar->Present();
}

void JourneysEventSlide::OnExperienceBarAnimatedIn()
{
    _expBar->OnExpBarAnimatedIn.Unsubscribe(Owner(this));
    _rewardingXp = true;
    // The rewards are granted only now, with the bar in view.
    RewardManager::Instance()->AwardMatchRewards(0, false);
    // Without experience the bar never fills, so nothing else would send it away.
    if (!_rewardExpectsXp) {
        // The bar may be destroyed within the 0.6 s, so the callback holds a weak pointer and
        // tests it.
        const QPointer<JourneysExperienceBar> bar(_expBar);
        After(0.6, [bar] {
            if (bar)
                bar->Dismiss();
        });
    }
}

// With a level-up pending, _rewardingXp stays set until OnFinishLevellingUp clears it.
void JourneysEventSlide::OnExperienceBarAnimatedOut()
{
    _expBar->OnExpBarAnimatedOut.Unsubscribe(Owner(this));
    if (!_rewardWillLevelUp)
        _rewardingXp = false;
}

void JourneysEventSlide::OnFinishLevellingUp(PopupTypes)
{
    // Whatever closed last: the level's chest can close after the level-up popup.
    PopupManager::Instance()->OnLastPopupDismissed.Unsubscribe(Owner(this));
    // The call above unsubscribes by owner, not by handler, so the reward flow's own subscription
    // to this signal goes with it and has to be put back while a reward is under way.
    if (_rewardingRound || _openingReward)
        PopupManager::Instance()->OnLastPopupDismissed.Subscribe(this, &JourneysEventSlide::OnRewardFlowComplete);
    _rewardingXp = false;
}

// Acts only when the current round is of the Instant or Classic kind; other kinds, and a journey
// past its end, leave the slide open.
void JourneysEventSlide::CheckCloseSlideOnConnectionLost()
{
    const int c = CurrentRoundNumber();
    if (c < 0 || c >= RoundCount())
        return;
    const GamePlayType kind = (*_eventConfig->RoundConfigurations)[c].GamePlayType;
    if (kind != GamePlayType::Instant && kind != GamePlayType::Classic)
        return;
    PopupManager::Instance()->ShowOfflineErrorPopup();
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->GoBack();
}

void JourneysEventSlide::OnDisable()
{
    if (Global::ConnectionManager* connection = Global::ConnectionManager::getInstance())
        connection->AppLostConnection.Unsubscribe(Owner(this));
    PopupManager* popups = PopupManager::Existing();
    if (!popups)
        return;
    // Unsubscribed before the popups are dismissed below, so that closing them does not call the
    // reward handlers of a slide that is being disabled.
    popups->OnPopupDismissed.Unsubscribe(Owner(this));
    popups->OnLastPopupDismissed.Unsubscribe(Owner(this));
    // Closes popups until one of the given type has gone, or all of them if none matches. The type
    // is read before the dismissal, as afterwards the current popup is a different one.
    const auto dismissDownTo = [popups](PopupTypes type) {
        while (popups->HasPopup()) {
            const bool last = popups->CurrentPopupType() == type;
            popups->DismissPopup();
            if (last)
                break;
        }
    };
    if (_showingReEntryPopup)
        dismissDownTo(PopupTypes::JourneysPurchaseReEntry);
    else if (_showingCheckpointPopup)
        dismissDownTo(PopupTypes::JourneyCheckpoint);
}

JourneyRound* JourneysEventSlide::CurrentRound() const
{
    return _currentRound;
}
