/*
 * Draws the cards and home tiles of events and keeps their countdowns running. An Init stores the
 * event configuration, writes the texts and starts an UpdateTime routine, which rewrites the
 * remaining time, asks NextWait how long to sleep, and calls RefreshEvents and ends once its time
 * has run out. The loop and flash flags are shared between the text writers so that a clip starts
 * only on a change of state. The home tile goes through EventButtonTheme, which picks one look for
 * the event and initialises that button. Presses check the connection first, then hand the
 * configuration to MatchController before telling EventController.
 */
#include "events/screens/EventCards.h"

#include "economy/collection/RewardTileItem.h"
#include "economy/progression/ProgressionManager.h"
#include "economy/rewards/ProgressionRewardUnlockable.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "events/runtime/EventController.h"
#include "foundation/core/DateTimeExtensions.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "game/modes/records/ShowdownEventConfiguration.h"
#include "game/modes/records/SoloEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "match/session/MatchController.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/home/DefaultController.h"
#include "shell/slides/SlidesScript.h"

QML_TYPE(EventCard)
QML_TYPE(JourneysEventCard)
QML_TYPE(EventButton)
QML_TYPE(JourneysEventButton)
QML_TYPE(EventButtonTheme)
QML_TYPE(JourneysTooltip)
QML_TYPE(JourneysTooltipSetter)
QML_TYPE(HomePageEventButton)

namespace {

/// The event's name as its card shows it, in capitals, or as the home screen's event tile shows it beside the other
/// tiles, as written; the raw name when it has no translation.
QString EventTitle(const EventConfigurationBase& config, bool capitals = true)
{
    // A key that exists but translates to an empty string counts as untranslated, so the title is
    // never blank while the event has a name.
    if (Texts::Has(config.EventName) && !Texts::Get(config.EventName).isEmpty())
        return capitals ? Translate(config.EventName).toUpper() : Translate(config.EventName);
    return config.EventName;
}

// Does nothing when there is no controller, so a countdown may end without one.
void RefreshEvents()
{
    if (EventController* events = EventController::Existing())
        events->RefreshEvents();
}

} // namespace

// Pairs the event's kind with the record class that kind needs: a configuration of another class
// gives false even when its own IsAvailable would say true, and so does a kind of None.
bool EventCardAvailable(const EventConfigurationBase& config)
{
    switch (EventUtil::GetEventType(config)) {
    case MVEventType::Highscore:
    case MVEventType::Totaliser:
        return dynamic_cast<const LeaderboardEventConfiguration*>(&config) && config.IsAvailable();
    case MVEventType::Showdown:
    case MVEventType::Blitz:
        // A standard or daily-challenge event reads as a showdown but has no showdown record to test.
        return dynamic_cast<const ShowdownEventConfiguration*>(&config) && config.IsAvailable();
    case MVEventType::Solo:
        return dynamic_cast<const SoloEventConfiguration*>(&config) && config.IsAvailable();
    case MVEventType::Journey:
        return dynamic_cast<const JourneysEventConfiguration*>(&config) && config.IsAvailable();
    case MVEventType::None:
        break;
    }
    return false;
}

// The card.

QString EventCard::GetTimeRemainingText(const TimeSpan& timeSpan)
{
    return EventUtil::GetTimeRemainingText(timeSpan);
}

// Sleeps for the part of the remaining time below the unit that still matters, so the next wake-up
// falls on a round value. With 2 days, 3 hours and 15 minutes left it returns 900 seconds; with 5
// hours, 10 minutes and 40 seconds, 40 seconds; with 12 minutes and 30.25 seconds, 0.25 seconds.
// On an exact second in the last hour it returns 1. At zero or below the caller's previous wait
// comes back unchanged.
double EventCard::NextWait(const TimeSpan& left, double previous)
{
    if (left.Days() >= 1)
        return left.Minutes() * 60.0;
    if (left.Hours() >= 1)
        return left.Seconds();
    if (left.Milliseconds() >= 1)
        return left.Milliseconds() / 1000.0;
    if (left.TotalSeconds() > 0)
        return 1;
    return previous;
}

// Can run again on the same card, through ReInit, so the language subscription and the button
// connection are guarded against doubling. A null configuration leaves the texts and the countdown
// untouched.
void EventCard::Init(EventConfig eventConfig, const QString& location, bool isInCarousel, const QString& eventID,
                     bool completed)
{
    _location = location;
    _completed = completed;
    _isInCarousel = isInCarousel;
    _globalMatchController = MatchController::getInstance();
    _eventConfig = std::move(eventConfig);
    if (!_eventConfig)
        return;
    // The passed id counts only for a completed event; a running one takes the id from its
    // configuration.
    _eventID = completed ? eventID : _eventConfig->EventID();
    if (_titleText) {
        WriteTitle();
        // The flag outlives this call: without it each further Init would add another subscription
        // that writes the same title.
        if (!_subscribedLanguage) {
            _subscribedLanguage = true;
            Texts::OnLanguageChanged().Subscribe(this, [this] { WriteTitle(); });
        }
    }
    // An event is new while the player's completion amounts hold no entry for its id; the entry's
    // value does not matter.
    if (_newBanner)
        _newBanner->setVisible(!completed && !UserStateUtil::Data()->EventCompletionAmounts.contains(_eventID));
    if (completed) {
        _timeRemainingHolder->setVisible(false);
        _eventFinishedObj->setVisible(true);
    } else {
        _timeRemainingHolder->setVisible(true);
        _eventFinishedObj->setVisible(false);
        // Written at once because UpdateTime sleeps a second before its first update.
        SetTimeRemainingText(_eventConfig->GetEndDate(false) - ServerTimeUtil::GetServerTime());
        StartRoutine(UpdateTime());
    }
    if (_eventConfig->RepeatAmount > 0 && _finalEndTimeText) {
        // The end is the first moment the event is no longer available, so one second is taken off
        // to name the last day: an end at 1 June 00:00:00 shows 31 May.
        _finalEndTimeText->setProperty(
            "text", Translate("themed_set_availability_until", DateTimeExtensions::ToShortDateStringCultureDependent(
                                                                   _eventConfig->GetFinalEndDate().AddSeconds(-1))));
        if (_timeSwitcherAnim)
            _timeSwitcherAnim->PlayClip(_timeSwitcherClip);
    }
    if (_button) {
        // Removing the old connection first keeps one connection however often Init runs; two
        // would handle each click twice.
        disconnect(_button, SIGNAL(clicked()), this, SLOT(EventPressed()));
        connect(_button, SIGNAL(clicked()), this, SLOT(EventPressed()));
    }
    // From here on OnEnable may restart the countdown; before this it has no complete card to
    // write to.
    _initialised = true;
}

void EventCard::WriteTitle()
{
    if (_titleText && _eventConfig)
        _titleText->setProperty("text", EventTitle(*_eventConfig));
}

// Puts another running event into the card at its present location. A null configuration is
// ignored and the old event stays.
void EventCard::ReInit(EventConfig eventConfig)
{
    if (!eventConfig)
        return;
    _eventConfig = eventConfig;
    _eventID = eventConfig->EventID();
    // UpdateTime keeps the end time it read at its start, so the old routine must stop or it would
    // go on writing the previous event's time beside the new one.
    StopAllRoutines();
    Init(eventConfig, _location, _isInCarousel, _eventID, false);
}

// Switches between the calm loop and the flashing clip at ten minutes; exactly 10 minutes already
// flashes. Each flag is set with its clip and clears the other, so the frequent calls do not
// restart a clip that is playing.
void EventCard::FollowCountdownState(const TimeSpan& timeRemaining)
{
    if (timeRemaining.TotalMinutes() > 10) {
        if (!_playingLoopAnim) {
            _timeRemainingAnim->PlayClip(_timeCountdownLoopClip);
            _playingLoopAnim = true;
            _playingFlashAnim = false;
        }
        return;
    }
    if (_playingFlashAnim)
        return;
    _timeRemainingAnim->PlayClip(_timeCountdownFlashClip);
    _playingFlashAnim = true;
    _playingLoopAnim = false;
    // The flag is set even when the card has no banner item, so this step is taken once.
    if (!_showingEndingSoonBanner) {
        if (_endingSoonBanner)
            _endingSoonBanner->setVisible(true);
        _showingEndingSoonBanner = true;
    }
}

// Keeps the raw value, which may be below zero, but shows zero in its place, as the server time
// can pass the end between two updates.
void EventCard::SetTimeRemainingText(const TimeSpan& timeRemaining)
{
    _timeRemaining = timeRemaining;
    const TimeSpan shown = timeRemaining.TotalMilliseconds() < 0 ? TimeSpan() : timeRemaining;
    _timeRemainingText->setProperty("text", Translate("event_ends_in") + " " + GetTimeRemainingText(shown));
    FollowCountdownState(timeRemaining);
}

// Reads the end time once and measures each step against the server's clock, so the waits add up
// no drift.
Routine EventCard::UpdateTime()
{
    double wait = 1;
    const DateTime endTime = _eventConfig->GetEndDate(false);
    co_await Seconds(wait);
    for (;;) {
        const TimeSpan left = endTime - ServerTimeUtil::GetServerTime();
        SetTimeRemainingText(left);
        // Only a time below zero ends the routine; at exactly zero NextWait repeats the last wait
        // and the loop comes round once more.
        if (left.TotalMilliseconds() < 0) {
            // Set before the refresh: from now on a press opens the event as a completed one and
            // OnEnable starts no new countdown.
            _completed = true;
            RefreshEvents();
            co_return;
        }
        wait = NextWait(left, wait);
        co_await Seconds(wait);
    }
}

// A completed event is opened through the home controller with its stored id and does not become
// the match controller's event. A running one does, and is then reported to the event controller
// and the analytics.
void EventCard::EventPressed()
{
    if (!Global::ConnectionManager::HasConnectionElsePopup() || !_eventConfig)
        return;
    Default::Controller* home = Default::Controller::getInstance();
    if (_completed) {
        if (home)
            home->ShowEvent(_location, false, true, _eventConfig, _eventID);
        return;
    }
    _eventID = _eventConfig->EventID();
    Log::Info("Event clicked");
    MatchController::SetEvent(_eventConfig);
    if (EventController* events = EventController::Existing())
        events->EventPanelClicked(_location);
    SendClickAnalytics();
}

// OnDisable stops the countdown, so the text is out of date when the card returns: it is rewritten
// first and the routine started afresh. A completed card keeps its finished look.
void EventCard::OnEnable()
{
    if (_initialised && !_completed && _eventConfig) {
        SetTimeRemainingText(_eventConfig->GetEndDate(false) - ServerTimeUtil::GetServerTime());
        StartRoutine(UpdateTime());
    }
}

void EventCard::OnDisable()
{
    StopAllRoutines();
}

// The journeys card.

double JourneysEventCard::ProgressFill(int roundsCompleted, int rounds)
{
    // The bar is full at one less than the number of rounds: with 5 rounds, 2 completed gives 2 /
    // 4 = 0.5 and 4 completed gives 1. The divisor is a double, so the division keeps its
    // fraction.
    const double last = rounds - 1;
    // A journey of one round has no way to go.
    return last > 0 ? roundsCompleted / last : 0;
}

void JourneysEventCard::Init(EventConfig eventConfig, const QString& location, bool isInCarousel,
                             const QString& eventID, bool completed)
{
    _config = std::dynamic_pointer_cast<JourneysEventConfiguration>(eventConfig);
    // The cast gives null for a null configuration as well as for another kind of event, so unlike
    // the base card this one does not accept an empty configuration.
    Require(_config != nullptr, "A journeys card shows a journey");
    ConfigureBanner(_config->Theme, location);
    ConfigureColours(_config->Theme);
    ConfigureGameTypeIcon(*_config);
    ConfigureProgressBar(*_config);
    EventCard::Init(eventConfig, location, isInCarousel, eventID, completed);
}

void JourneysEventCard::ConfigureBanner(JourneysTheme theme, const QString& location)
{
    if (!_bannerBackground)
        return;
    const QString folder = location == "HomePage" ? "Textures/Banners/JourneysSquare/" : "Textures/Banners/Journeys/";
    _bannerBackground->setProperty("name", folder + "EventBannerBG_" + EnumName(theme));
}

// The theme's number is the index into three colour lists, which must therefore follow the order
// of the enum. If one list is too short nothing is recoloured, so a card never mixes the colours
// of two themes.
void JourneysEventCard::ConfigureColours(JourneysTheme theme)
{
    const int at = int(theme);
    if (at < 0 || at >= _themeTimerColours.size() || at >= _themeProgressBgColours.size() ||
        at >= _themeProgressTextColours.size())
        return;
    for (QQuickItem* item : {_timerBG.data(), _repeatBG.data(), _stripBGImage.data()})
        if (item)
            item->setProperty("color", _themeTimerColours[at]);
    for (QQuickItem* item : {_progressBGImage.data(), _splitterImage.data()})
        if (item)
            item->setProperty("color", _themeProgressBgColours[at]);
    _roundText->setProperty("color", _themeProgressTextColours[at]);
}

void JourneysEventCard::ConfigureGameTypeIcon(const JourneysEventConfiguration& config)
{
    const QList<Global::JourneysConfig> rounds = config.RoundConfigurations.value_or(QList<Global::JourneysConfig>());
    if (!rounds.isEmpty()) {
        // The round number can lie outside the list, as after the last round: with 5 rounds a
        // number of 5 is held to index 4. The empty list is excluded above because clamp needs a
        // lower bound not above the upper one.
        const int r = std::clamp(config.GetCurrentRoundNumber(), 0, int(rounds.size()) - 1);
        const GamePlayType type = rounds[r].GamePlayType;
        // A round of another type leaves the three icons as they are.
        if (type == GamePlayType::Instant || type == GamePlayType::Bot || type == GamePlayType::ScoreTarget) {
            _instantGameIcon->setVisible(type == GamePlayType::Instant);
            _tavikGameIcon->setVisible(type == GamePlayType::Bot);
            _scoreTargetIcon->setVisible(type == GamePlayType::ScoreTarget);
        }
    }
    // The checkpoint icon marks a journey that mixes both sorts of round. With 5 rounds of which 2
    // are checkpoints, plain is 3 and the icon shows; with none or only checkpoints, plain is 5 or
    // 0 and it is hidden. An empty list gives 0 and hides it too.
    const auto plain =
        std::count_if(rounds.begin(), rounds.end(), [](const auto& round) { return !round.IsCheckpoint; });
    _checkpointIcon->setVisible(plain != 0 && plain != rounds.size());
}

void JourneysEventCard::ConfigureProgressBar(const JourneysEventConfiguration& config)
{
    const int rounds = int(config.RoundConfigurations.value_or(QList<Global::JourneysConfig>()).size());
    const int done = config.GetCurrentRoundNumber();
    _roundProgressImage->setProperty("fill", ProgressFill(done, rounds));
    // Uses the same count as ProgressFill, so text and bar agree: 2 of 5 rounds reads 2/4. The max
    // keeps an empty journey at 0 instead of -1.
    _roundText->setProperty("text", QString::number(done) + "/" + QString::number(std::max(0, rounds - 1)));
}

// Progress can have moved while the journeys slide was open, so the bar is read again from the
// configuration when that slide unloads; other slides are ignored.
void JourneysEventCard::CheckUpdateProgressBar(SlideType slideType)
{
    if (slideType == SlideType::Journeys && _config)
        ConfigureProgressBar(*_config);
}

// A never-ending journey shows its last day while more than the limit is left, and a countdown
// after that. With a limit of 24 hours, 30 hours left shows the date and 20 hours the countdown.
void JourneysEventCard::SetTimeRemainingText(const TimeSpan& timeRemaining)
{
    _timeRemaining = timeRemaining;
    if (_config && _config->NeverEnding) {
        const int limit = EventController::Existing()
                              ? EventController::Existing()->Settings().NeverEndingTimeDisplayLimitInHours
                              : 24;
        if (timeRemaining > TimeSpan::FromHours(limit)) {
            // A journey that runs on into another year names that year, or its last day would read as this year's.
            const DateTime lastDay = _config->GetFinalEndDate().AddSeconds(-1);
            const bool thisYear = lastDay.Year() == ServerTimeUtil::GetServerTime().Year();
            _timeRemainingText->setProperty(
                "text", Translate("themed_set_availability_until",
                                  thisYear ? DateTimeExtensions::ToMonthDayStringCultureDependent(lastDay)
                                           : DateTimeExtensions::ToShortDateStringCultureDependent(lastDay)));
            // This branch returns before FollowCountdownState, so it has to start the loop clip
            // and keep the two flags in step itself.
            if (!_playingLoopAnim) {
                _timeRemainingAnim->PlayClip(_timeCountdownLoopClip);
                _playingLoopAnim = true;
                _playingFlashAnim = false;
            }
            return;
        }
        // For a never-ending journey the banner comes with the countdown, hours before the
        // ten-minute mark. Setting the flag keeps FollowCountdownState from showing it a second
        // time.
        if (!_showingEndingSoonBanner) {
            if (_endingSoonBanner)
                _endingSoonBanner->setVisible(true);
            _showingEndingSoonBanner = true;
        }
    }
    const TimeSpan shown = timeRemaining.TotalMilliseconds() < 0 ? TimeSpan() : timeRemaining;
    _timeRemainingText->setProperty("text", Translate("event_ends_in") + (_isInCarousel ? "\r\n" : " ") +
                                                GetTimeRemainingText(shown));
    FollowCountdownState(timeRemaining);
}

// Paired with OnDisable, so that a disabled card gets no slide events.
void JourneysEventCard::OnEnable()
{
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->SlideUnloaded.Subscribe(this, &JourneysEventCard::CheckUpdateProgressBar);
}

void JourneysEventCard::OnDisable()
{
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->SlideUnloaded.Unsubscribe(this);
}

// The home event button.

TimeSpan EventButton::GetTimeLeft() const
{
    if (!_eventConfig)
        return {};
    if (_eventConfig->IsActive())
        return _eventConfig->GetEndDate(false) - ServerTimeUtil::GetServerTime();
    int repeats = 0;
    return _eventConfig->GetStartTime(false, repeats) - ServerTimeUtil::GetServerTime();
}

QString EventButton::EventKind() const
{
    return _eventConfig ? EnumName(EventUtil::GetEventType(*_eventConfig)) : QString();
}

QString EventButton::GetTimeRemainingText(const TimeSpan& timeSpan)
{
    return EventUtil::GetTimeRemainingText(timeSpan);
}

// The change is announced and the old countdown stopped before the null test, so clearing the
// button also ends the previous event's routine.
void EventButton::Init(EventConfig config)
{
    _eventConfig = std::move(config);
    emit changed();
    StopAllRoutines();
    if (!_eventConfig)
        return;
    if (_titleText)
        _titleText->setProperty("text", EventTitle(*_eventConfig, false));
    SetTimeRemainingText(GetTimeLeft());
    StartRoutine(UpdateTime());
}

void EventButton::SetTimeRemainingText(const TimeSpan& timeRemaining)
{
    _timeRemaining = timeRemaining;
    const bool running = _eventConfig && _eventConfig->IsActive();
    _timeRemainingPrefixText->setProperty("text", Translate(running ? "event_ends_in" : "event_starts_in"));
    // The flag should be the opposite of running, so equal values mean it is out of date. When an
    // upcoming event starts both are true: the flag becomes false and the change is announced
    // once, not on every tick.
    if (_upcoming == running) {
        _upcoming = !running;
        emit changed();
    }
    const TimeSpan shown = timeRemaining.TotalMilliseconds() < 0 ? TimeSpan() : timeRemaining;
    _timeRemainingText->setProperty("text", GetTimeRemainingText(shown));
    if (timeRemaining.TotalMinutes() > 10) {
        if (!_playingLoopAnim) {
            _timeRemainingAnim->PlayClip(_timeRemainingAnimClip);
            _playingLoopAnim = true;
            _playingFlashAnim = false;
        }
    } else if (!_playingFlashAnim) {
        _timeRemainingAnim->PlayClip(_timeRemainingFlashAnimClip);
        _playingFlashAnim = true;
        _playingLoopAnim = false;
    }
}

Routine EventButton::UpdateTime()
{
    double wait = 1;
    co_await Seconds(wait);
    // Larger than a real countdown, so the first reading cannot be taken for a jump.
    TimeSpan previous = TimeSpan::FromDays(100000);
    for (;;) {
        const TimeSpan left = GetTimeLeft();
        // More time left than a moment ago means the event has started and the count now runs to
        // its end, for example from 1 second to 2 days. The events are refreshed and this routine
        // ends.
        if (left > previous) {
            RefreshEvents();
            co_return;
        }
        SetTimeRemainingText(left);
        wait = EventCard::NextWait(left, wait);
        if (left.TotalMilliseconds() <= 0) {
            RefreshEvents();
            co_return;
        }
        previous = left;
        co_await Seconds(wait);
    }
}

void EventButton::OnDisable()
{
    StopAllRoutines();
}

// The tile shows the first of the available generic blast tiles and does not depend on the event.
// With no tiles, or a null first one, it is hidden; a tile without a container leaves the item as
// it was.
void JourneysEventButton::Init(EventConfig config)
{
    EventButton::Init(config);
    if (!_tileItem)
        return;
    const auto data = UserStateUtil::Data();
    const auto tiles = Economy::RewardUtil::GetAllAvailableGenericBlastTiles(
        *data, true, Economy::ProgressionManager::Instance()->LevelRewards());
    if (tiles.isEmpty() || !tiles.first()) {
        _tileItem->setVisible(false);
        return;
    }
    if (const auto container = tiles.first()->GetContainer()) {
        _tileItem->setVisible(true);
        _tileItem->Initialize(*container, nullptr, true);
    }
}

// The looks of the home event button.

void EventButtonTheme::OnCreate()
{
    // The locked look stands until Init gets past its guards and chooses another.
    _lockedBtn->setVisible(true);
}

// Gives null while the plain locked look is up, since that item is not among the candidates.
// isVisible also needs visible parents, so a button inside a hidden parent does not count as
// shown.
EventButton* EventButtonTheme::Shown() const
{
    for (EventButton* button :
         {_highscoreBtn.data(), _totaliserBtn.data(), _totaliserLockedBtn.data(), _journeysBtn.data()})
        if (button && button->isVisible())
            return button;
    return nullptr;
}

// Chooses one look for the event. The guards come before anything is hidden, so an event that is
// refused, a player below the unlock level or a locked theme leaves the present look standing.
void EventButtonTheme::Init(EventConfig config)
{
    // Kept before the guards so that ReInit can apply the same event later, for example once the
    // player has reached the level.
    _lastConfigInit = config;
    if (!config || _lockChanges || !config->HasRequiredLevel())
        return;
    const int unlockLevel = EventController::Existing() ? EventController::Existing()->Settings().UnlockLevel : 3;
    if (UserStateUtil::Data()->CurrentLevel < unlockLevel)
        return;
    for (QQuickItem* item :
         {static_cast<QQuickItem*>(_highscoreBtn.data()), static_cast<QQuickItem*>(_totaliserBtn),
          static_cast<QQuickItem*>(_totaliserLockedBtn), static_cast<QQuickItem*>(_journeysBtn), _lockedBtn.data()})
        if (item)
            item->setVisible(false);
    EventButton* chosen = nullptr;
    if (config->IsActive()) {
        if (config->EventGameType == EventGameType::Journey) {
            chosen = _journeysBtn;
        } else if (const auto* leaderboard = dynamic_cast<const LeaderboardEventConfiguration*>(config.get())) {
            if (leaderboard->LeaderboardType == LeaderBoardTypes::AdditiveScore)
                chosen = _totaliserBtn;
            else if (leaderboard->LeaderboardType == LeaderBoardTypes::BestScore)
                chosen = _highscoreBtn;
        }
    } else {
        // An event that is not active takes this look whatever its kind; the button's own prefix
        // text then says that it starts, not ends.
        chosen = _totaliserLockedBtn;
    }
    // A running event of another kind (a showdown, a blitz, a solo ladder) left the tile an empty hole that still
    // opened the event: it takes the look that dresses itself in the event's kind, and counts down to the end.
    if (!chosen && config->IsActive())
        chosen = _totaliserLockedBtn;
    if (!chosen)
        return;
    chosen->setVisible(true);
    chosen->Init(config);
}

void EventButtonTheme::ReInit()
{
    if (_lastConfigInit)
        Init(_lastConfigInit);
}

// The journeys tooltip.

void JourneysTooltip::ShowToolTip(const QString& description)
{
    _descriptionText->setProperty("text", description);
    ToolTip::ShowToolTip();
}

// The journeys tooltip's icons.

void JourneysTooltipSetter::Init(GamePlayType gameplayType, bool checkpointsEnabled)
{
    // Items are only made visible here, never hidden, so they must start hidden and a tooltip is
    // set up once. Each type other than ScoreTarget and Instant gets the third pair.
    if (gameplayType == GamePlayType::ScoreTarget) {
        _scoreTargetIcon->setVisible(true);
        _scoreTargetDescription->setVisible(true);
    } else if (gameplayType == GamePlayType::Instant) {
        _instantIcon->setVisible(true);
        _instantDescription->setVisible(true);
    } else {
        _tavikIcon->setVisible(true);
        _tavikDescription->setVisible(true);
    }
    if (checkpointsEnabled) {
        _checkpointIcon->setVisible(true);
        _checkpointDescription->setVisible(true);
    }
}

// The home page's event button.

void HomePageEventButton::Init(EventConfig eventConfig)
{
    // Stored even when the theme keeps its old look, so ButtonClick tests the event itself.
    _eventConfig = eventConfig;
    _buttonTheme->Init(eventConfig);
}

void HomePageEventButton::ButtonClick()
{
    // Availability is tested at the click because the event may have ended since Init. The
    // connection comes first, so a player who is offline gets the popup even when there is no
    // event.
    if (!Global::ConnectionManager::HasConnectionElsePopup() || !_eventConfig || !_eventConfig->IsAvailable())
        return;
    Log::Info("Event clicked");
    MatchController::SetEvent(_eventConfig);
    if (EventController* events = EventController::Existing())
        events->EventPanelClicked("HomePageEventButtonBlast");
}

void HomePageEventButton::OnLeveledUp(int)
{
    _buttonTheme->LockFromChanges(true);
}

void HomePageEventButton::OnEnable()
{
    // UniqueConnection refuses a second identical connection, so being enabled twice in a row does
    // not double the click.
    connect(_button, SIGNAL(clicked()), this, SLOT(ButtonClick()), Qt::UniqueConnection);
    if (auto* progression = Economy::ProgressionManager::Existing())
        progression->LeveledUp.Subscribe(this, &HomePageEventButton::OnLeveledUp);
}

void HomePageEventButton::OnDisable()
{
    StopAllRoutines();
    disconnect(_button, SIGNAL(clicked()), this, SLOT(ButtonClick()));
    // Existing is asked again rather than a pointer kept from OnEnable, as the manager may be gone
    // by now.
    if (auto* progression = Economy::ProgressionManager::Existing())
        progression->LeveledUp.Unsubscribe(this);
}
