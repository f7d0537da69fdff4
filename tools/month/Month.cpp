#include "month/Month.h"

#include "drive/Road.h"
#include "economy/money/MoneyManager.h"
#include "economy/rewards/LootBox.h"
#include "economy/rewards/ProgressionRewardTable.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Texts.h"
#include "engine/scene/Headless.h"
#include "engine/scene/Scenes.h"
#include "events/dailychallenge/DailyChallengeController.h"
#include "events/runtime/EventController.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "game/modes/records/StandardEventConfiguration.h"
#include "game/rules/MatchModel.h"
#include "match/scene/Controller.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/blockers/ScreenBlockerManager.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "shell/tutorial/TutorialManager.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cstdio>

namespace Month {

namespace {

/// The start of a text as it shows, without its markup.
QString Shown(const QString& key)
{
    QString text = Translate(key, QString("10"));
    text.remove(QRegularExpression("<[^>]*>"));
    return text.left(20);
}

PopupTypes CurrentPopup()
{
    const PopupManager* popups = PopupManager::Existing();
    return popups && popups->HasPopup() ? popups->CurrentPopupType() : PopupTypes::None;
}

SlideType CurrentSlide()
{
    const SlidesScript* slides = SlidesScript::getInstance();
    return slides && !slides->isEmpty() ? slides->CurrentSlideType() : SlideType::None;
}

/// The kind of an event as the month counts it.
QString KindOf(const EventConfigurationBase& config)
{
    switch (config.EventGameType) {
    case EventGameType::Leaderboard: {
        const auto* board = dynamic_cast<const LeaderboardEventConfiguration*>(&config);
        return board && board->LeaderboardType == LeaderBoardTypes::AdditiveScore ? "Totaliser" : "Highscore";
    }
    case EventGameType::Ladder:
        return config.TimeLimitType == TimeLimitTypes::None ? "Showdown" : "Blitz";
    case EventGameType::Solo:
        return "Solo";
    case EventGameType::Journey:
        return config.NeverEnding ? "Journey" : "TimedJourney";
    case EventGameType::DailyChallenge:
        return "DailyChallenge";
    default:
        return "Match";
    }
}

/// The gems a player keeps before spending any on skipping a wait.
const qint64 GemsToSpareForSkips = 300;

/// The play buttons of the events' slides.
const QStringList PlayButtons = {"eventPlay", "showdownPlay", "soloStart", "soloPlay", "journeyPlay"};

/// The centre of the tappable of that name when no header or tab bar would take a tap on it; none when they would,
/// or it is not on screen.
std::optional<QPointF> ClearCentreOf(const QByteArray& look, const QString& name)
{
    const QJsonObject screen = QJsonDocument::fromJson(look).object();
    // Slides and popups lie above the header and the tab bar.
    const bool covered = !screen.value("slide").toString().isEmpty() || !screen.value("popup").toString().isEmpty();
    const QJsonArray list = screen.value("tappables").toArray();
    std::optional<QPointF> centre;
    for (const QJsonValue& value : list) {
        const QJsonObject item = value.toObject();
        const QJsonArray rect = item.value("rect").toArray();
        if (item.value("name").toString() != name || rect.size() != 4)
            continue;
        const QPointF point(rect[0].toDouble() + rect[2].toDouble() / 2, rect[1].toDouble() + rect[3].toDouble() / 2);
        if (point.x() > 0 && point.x() < 750 && (covered || (point.y() > 170 && point.y() < 1130)))
            centre = point; // the last is drawn on top
    }
    return centre;
}

} // namespace

QStringList EventKinds()
{
    return {"DailyChallenge", "Highscore", "Totaliser", "Showdown", "Blitz", "Solo", "Journey", "TimedJourney"};
}

QStringList RewardKinds()
{
    return {"Tickets", "Gems",       "Dust",      "Experience", "Level",           "Tile", "Cards", "CardPack",
            "Chest",   "DailyChest", "DailyGift", "Goal",       "LeaderboardPrize"};
}

Player::Player(Plan plan) : _plan(std::move(plan)), _random(_plan.seed) {}

bool Player::Fail(const QString& why)
{
    if (_failure.isEmpty())
        _failure = Format("day {0}: {1}", _day, why);
    return false;
}

/// The match's own state, when one is on, for a report of a stuck screen.
QString Player::MatchState() const
{
    if (!MatchMain::Controller::getInstance())
        return {};
    MatchMain::Model& model = MatchMain::Model::getInstance();
    return Format("match state {0}, our go {1}, stage {2}, lock {3}, tray {4}, rack {5}, blocking {6}: ",
                  int(model.matchState), int(model.IsItMyGo()), int(model.roundStage), int(model.lockState),
                  model.GetTrayTiles().size(), model.GetRackTiles().size(), int(Road::Blocking()));
}

QString Player::LastScreen() const
{
    return QString::fromUtf8(_driver.Look());
}

void Player::Count(QMap<QString, Tally>& tallies, const QString& kind, qint64 amount)
{
    Tally& tally = tallies[kind];
    if (tally.firstDay == 0)
        tally.firstDay = _day;
    ++tally.count;
    tally.amount += amount;
}

/// What the game reported since the last look: the analytics log is the game's own account of every grant.
void Player::ReadAnalytics()
{
    QFile file(Profile::Path("analytics.log"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The log is cut back from its start when it grows: go on after the last line counted, wherever it is now.
    qsizetype next = 0;
    if (!_lastAnalyticsLine.isEmpty()) {
        const qsizetype at = lines.lastIndexOf(_lastAnalyticsLine.toUtf8());
        next = at >= 0 ? at + 1 : 0;
    }
    for (qsizetype index = next; index < lines.size(); ++index) {
        if (lines[index].isEmpty())
            continue;
        _lastAnalyticsLine = QString::fromUtf8(lines[index]);
        const QJsonObject line = QJsonDocument::fromJson(lines[index]).object();
        const QString event = line.value("event").toString();
        const QJsonObject parameters = line.value("parameters").toObject();
        const auto text = [&](const char* name) { return parameters.value(name).toVariant().toString(); };
        const auto number = [&](const char* name) { return parameters.value(name).toVariant().toLongLong(); };
        if (event == "OnGiveCurrencyComplete" || event == "OnSpendCurrencyComplete") {
            const bool spending = event == "OnSpendCurrencyComplete";
            const QString currency = text(spending ? "SpendingCurrency" : "GivingCurrency");
            // The backend's names of the wallets: tickets are its coins, dust its first custom currency.
            const QString kind = currency == "Gem" ? "Gems" : currency == "CustomCurrency1" ? "Dust" : "Tickets";
            const qint64 amount = number("Amount") * std::max<qint64>(1, number("CurrencyAmount"));
            Count(spending ? _figures.spent : _figures.rewards, kind, amount);
        } else if (event == "LevelUp") {
            Count(_figures.rewards, "Level");
        } else if (event == "LootboxAwarded") {
            // The daily chest's tiers are boxes of their own.
            const QString box = text("LootboxID");
            Count(_figures.rewards, box.startsWith("Pvp", Qt::CaseInsensitive) ? "DailyChest" : "Chest");
            Count(_figures.rewards, "Box:" + box);
        } else if (event == "CardPackAwarded" || event == "CardPackPurchased") {
            Count(_figures.rewards, "CardPack");
            Count(_figures.rewards, "Box:" + text("LootboxID"));
        } else if (event == "CardReceived") {
            Count(_figures.rewards, "Cards");
        } else if (event == "TilebackUnlocked") {
            Count(_figures.rewards, "Tile");
        } else if (event == "DailyRewardCollected") {
            Count(_figures.rewards, "DailyGift");
        } else if (event == "AchievementCollected") {
            Count(_figures.rewards, "Goal");
        } else if (event == "CollectedLeaderboardReward" || event == "CollectedMultipleLeaderboardRewards") {
            Count(_figures.rewards, "LeaderboardPrize");
            // A leaderboard is over for the player once its prize is taken.
            if (event == "CollectedLeaderboardReward")
                Count(_figures.finished, text("LeaderboardType") == "AdditiveScore" ? "Totaliser" : "Highscore");
        } else if (event == "CardStackPurchased") {
            Count(_figures.rewards, "CardStack");
        } else if (event == "EventGameRewardsCollected" || event == "EventRewardsCollected") {
            Count(_figures.rewards, "EventReward");
        }
    }
}

void Player::NoteMatchStart()
{
    const auto config = Global::Model::getInstance().CurrentEventConfig();
    if (!config)
        return;
    ++_figures.matches;
    Count(_figures.entered, KindOf(*config));
}

/// An event counts as finished when its current occurrence is complete: a ladder climbed, a journey's final node
/// reached. A leaderboard is finished when its prize is claimed (see ReadAnalytics).
void Player::NoteFinishedEvents()
{
    const auto data = UserStateUtil::Data();
    for (const EventConfig& config : EventController::Instance()->AllEvents()) {
        // A never-ending journey starts again once its last node is reached: each time round counts.
        if (config && config->NeverEnding) {
            const int laps = data->JourneyCompletions.value(config->EventID(), 0);
            for (int lap = _laps.value(config->EventID(), 0); lap < laps; ++lap)
                Count(_figures.finished, KindOf(*config));
            _laps.insert(config->EventID(), laps);
            continue;
        }
        if (!config || !config->IsComplete())
            continue;
        const QString id = config->EventID();
        if (_completeBefore.contains(id))
            continue;
        _completeBefore.insert(id, true);
        Count(_figures.finished, KindOf(*config));
    }
}

/// Taps a button of the popup in front, in the order of `buttons`. A popup may show over another one, whose buttons
/// are listed too but covered: while the same popup stays, each try takes the next button listed, and after a round
/// of them all the back key.
void Player::AnswerPopup(const QStringList& buttons)
{
    if (CurrentPopup() != _popupInFront) {
        _popupInFront = CurrentPopup();
        _popupTries = 0;
    }
    QStringList shown;
    for (const QString& button : buttons)
        if (_driver.Find(button))
            shown.append(button);
    const int attempt = _popupTries++;
    if (shown.isEmpty() || attempt % (int(shown.size()) + 1) == int(shown.size()))
        _driver.CloseWhatCovers();
    else
        _driver.Tap(shown[attempt % (shown.size() + 1)]);
}

/// Does once what a player does on the screen that shows; false when it is home with nothing in front of it.
bool Player::ActOnScreen()
{
    const QByteArray look = _driver.Look();
    const QString screen = QString::fromUtf8(look);
    const auto says = [&](const QString& keyOrText) {
        return screen.contains(keyOrText.contains('_') ? Shown(keyOrText) : keyOrText);
    };
    const auto tapTheGuide = [&] { _driver.TapAt({375, 60}); };
    const PopupTypes popup = CurrentPopup();
    const QString scene = Scenes::ActiveName();
    if (popup == PopupTypes::None)
        _popupTries = 0;

    if (_driver.Find("AcceptTerms")) {
        _driver.Tap("AcceptTerms");
        return true;
    }
    if (popup == PopupTypes::LevelUp_Blast) {
        if (!_driver.Tap("level_up_collect") && !_driver.Tap("level_up_continue"))
            _driver.Wait(0.5);
        return true;
    }
    if (scene == "MatchMain") {
        if (says("hint_lettaro_meter") && _driver.Tap("LettaroInfo"))
            return true;
        if (popup == PopupTypes::None && _driver.Find("outro_home")) {
            _driver.Tap("outro_home");
            return true;
        }
        if (Road::OurHandIsReady() && popup == PopupTypes::None) {
            if (!_inMatch) {
                _inMatch = true;
                NoteMatchStart();
            }
            int played = 0;
            if (const QString error = _driver.Autoplay(1, played, true); !error.isEmpty()) {
                // Two minutes and the hand could not be played: the screen is stuck, and the round is given up
                // from the menu, as a player would.
                ++_figures.stuck;
                _figures.stuckScreens.append(
                    Format("day {0}: {1}; {2}{3}", _day, error, MatchState(), LastScreen().left(1500)));
                _driver.CloseWhatCovers();
                if (_driver.Tap("MenuButton") && _driver.Until("SkipButton", 3))
                    _driver.Tap("SkipButton");
            }
            return true;
        }
        if (popup != PopupTypes::None) {
            AnswerPopup(RewardButtons);
            return true;
        }
        _driver.Wait(0.5);
        return true;
    }
    _inMatch = false;
    if (scene != "Default") {
        _driver.Wait(0.5);
        return true;
    }
    if (popup != PopupTypes::None) {
        // A video doubles the day's gift on some days, as a player who likes videos does.
        if (popup == PopupTypes::DailyReward && _random.Range(0, 3) == 0 && _driver.Tap("doubleDailyReward"))
            return true;
        // A streak broken by a missed day is bought back by a player with gems to spare, else started anew: the
        // popup asks for one or the other before the day's challenge can be played.
        if (popup == PopupTypes::RecoverStreakPopup) {
            const bool rich = MoneyManager::Instance()->DiamondWalletData()->GetAmount() >= GemsToSpareForSkips;
            if ((rich && _driver.Tap("reclaimStreak")) || _driver.Tap("discardStreak")) {
                _decidedStreak = true;
                return true;
            }
        }
        AnswerPopup(RewardButtons);
        return true;
    }
    if (says("tutorial_chapter_rewards") || (TutorialManager::IsGuidanceRunning() && says("Tap to continue"))) {
        tapTheGuide();
        return true;
    }
    if (CurrentSlide() == SlideType::LevelTree) {
        if (says("tutorial_close_level_tree") || !TutorialManager::IsGuidanceRunning())
            _driver.Tap("level_tree_close");
        else
            _driver.Wait(0.5);
        return true;
    }
    if (says("tutorial_post_chapter")) {
        _driver.Tap("play");
        return true;
    }
    if (!Road::Blocking() && !TutorialManager::IsGuidanceRunning() && !_driver.Find("play") && _driver.Tap("HomeTab"))
        return true; // another tab
    if (Road::Blocking() || TutorialManager::IsGuidanceRunning() || !_driver.Find("play")) {
        _driver.Wait(0.5);
        return true;
    }
    // The home button of a finished leaderboard's prize.
    if (_driver.Tap("claimEventRewards"))
        return true;
    // The rewards of an event match wait for the next home start that is not the return from one: they are not
    // waited for here.
    return false;
}

/// Acts on what shows until home is free, at most `seconds` of game time. A screen that shows nothing to act on for
/// a minute counts as stuck, and the back key is the player's way out.
bool Player::Settle(double seconds)
{
    const DateTime start = Clock::UtcNow();
    QString lastLook;
    DateTime sameSince = start;
    while ((Clock::UtcNow() - start).TotalSeconds() < seconds) {
        if (qEnvironmentVariableIsSet("LETTARO_MONTH_TRACE"))
            std::fprintf(stderr, "month: day %d %s blocking %d guidance %d pending %d %s\n", _day,
                         qPrintable(Clock::UtcNow().ToString()), int(Road::Blocking()),
                         int(TutorialManager::IsGuidanceRunning()),
                         int(SaveDataManager::Instance()->LastMatchRewards()
                                 ? SaveDataManager::Instance()->LastMatchRewards()->size()
                                 : -1),
                         qPrintable(LastScreen()));
        if (!_driver.IsSound())
            return Fail("the game reported a fault");
        // A slide left open is closed by the back key, once what it plays on its return (a round won, a ladder
        // climbed) has let go of the screen.
        if (CurrentSlide() != SlideType::None && CurrentSlide() != SlideType::LevelTree &&
            CurrentPopup() == PopupTypes::None && Scenes::ActiveName() == "Default" &&
            !TutorialManager::IsGuidanceRunning() && !Road::Blocking()) {
            SlidesScript::getInstance() ? _driver.Back() : void();
            _driver.Wait(1);
            continue;
        }
        if (!ActOnScreen()) {
            ReadAnalytics();
            NoteFinishedEvents();
            return true;
        }
        _driver.Wait(0.5);
        const QString look = QString::fromUtf8(_driver.Look());
        if (look != lastLook) {
            lastLook = look;
            sameSince = Clock::UtcNow();
        } else if ((Clock::UtcNow() - sameSince).TotalSeconds() > 60) {
            ++_figures.stuck;
            _figures.stuckScreens.append(Format("day {0}: {1}", _day, look.left(300)));
            _driver.Back();
            sameSince = Clock::UtcNow();
        }
    }
    return Fail("home did not come back: " + MatchState() + LastScreen());
}

/// Taps a button that starts a match and plays it to its end; false when no match started.
bool Player::StartAndPlay(const QString& button)
{
    const std::optional<QPointF> at = ClearCentreOf(_driver.Look(), button);
    if (!at || !_driver.TapAt(*at))
        return false;
    const bool started = Headless::RunUntil([] { return Scenes::ActiveName() != "Default"; }, 10);
    if (!Settle())
        return false;
    return started;
}

bool Player::PlayMatch()
{
    return StartAndPlay("play");
}

bool Player::OpenEventsTab()
{
    if (!_driver.Tap("EventsTab"))
        return false;
    _driver.Wait(1.5);
    return true;
}

/// Enters the event of that kind from its card on the events tab when it is live and open, and plays one match.
bool Player::PlayEvent(const QString& kind)
{
    EventConfig event;
    for (const EventConfig& config : EventController::Instance()->ActiveEvents())
        if (config && config->IsActive() && KindOf(*config) == kind)
            event = config;
    if (!event || !OpenEventsTab())
        return false;
    const QString title = Translate(event->EventName);
    // The cards are a list: scroll it until the card's title shows, and tap the card there.
    std::optional<QPointF> card;
    for (int scroll = 0; scroll < 5 && !card; ++scroll) {
        const QJsonArray texts = QJsonDocument::fromJson(_driver.Look()).object().value("texts").toArray();
        for (const QJsonValue& value : texts) {
            const QJsonObject text = value.toObject();
            const QJsonArray rect = text.value("rect").toArray();
            // Another tab's carousel may show the same title beside the screen.
            if (rect.size() == 4 && text.value("text").toString().compare(title, Qt::CaseInsensitive) == 0 &&
                rect[0].toDouble() >= 0 && rect[0].toDouble() + rect[2].toDouble() <= 750 && rect[1].toDouble() > 200 &&
                rect[1].toDouble() < 1140 && !card)
                // The title's top: a card low on the list shows no more than that above the tab bar.
                card = QPointF(rect[0].toDouble() + rect[2].toDouble() / 2, rect[1].toDouble() + 10);
        }
        if (!card) {
            _driver.Drag({375, 1000}, {375, 600});
            _driver.Wait(1);
        }
    }
    if (!card) {
        if (qEnvironmentVariableIsSet("LETTARO_MONTH_TRACE"))
            std::fprintf(stderr, "month: no card of %s on %s\n", qPrintable(kind), qPrintable(LastScreen()));
        _driver.Tap("HomeTab");
        return Settle() && false;
    }
    _driver.TapAt(*card);
    // The slide opens with what it has to say first (an introduction, the checkpoints, a level reached on its
    // bar), one popup maybe behind another and some only once the map has come in; the open round's card or node
    // may lie further down the ladder or the map. Popups are closed as they come, and the slide is scrolled until a
    // play button shows.
    const auto anyButton = [&] {
        const QByteArray look = _driver.Look();
        for (const QString& button : PlayButtons + QStringList{"showdownSkip", "journeySkipWait"})
            if (ClearCentreOf(look, button))
                return true;
        return false;
    };
    int scrolls = 0;
    for (int second = 0; second < 20 && CurrentSlide() != SlideType::None; ++second) {
        _driver.Wait(1);
        if (CurrentPopup() != PopupTypes::None) {
            AnswerPopup(RewardButtons + QStringList{"close"});
            continue;
        }
        if (second < 2 || Road::Blocking())
            continue; // the slide is still coming in
        if (anyButton() || scrolls >= 6)
            break;
        _driver.Drag({375, 1000}, {375, 450});
        ++scrolls;
    }
    if (qEnvironmentVariableIsSet("LETTARO_MONTH_TRACE"))
        std::fprintf(stderr, "month: %s slide %s\n", qPrintable(kind), qPrintable(LastScreen()));
    const QString id = event->EventID();
    const int progressBefore = UserStateUtil::Data()->EventCompletionAmounts.value(id, 0);
    bool played = false;
    for (const QString& button : PlayButtons)
        if (ClearCentreOf(_driver.Look(), button)) {
            played = StartAndPlay(button);
            break;
        }
    // A player with gems to spare skips the wait of a ladder or a journey and plays on.
    if (!played && MoneyManager::Instance()->DiamondWalletData()->GetAmount() >= GemsToSpareForSkips)
        for (const QString& skip : {"showdownSkip", "journeySkipWait"})
            if (ClearCentreOf(_driver.Look(), skip)) {
                played = StartAndPlay(skip);
                if (!played && Scenes::ActiveName() == "Default")
                    for (const QString& button : PlayButtons)
                        if (ClearCentreOf(_driver.Look(), button)) {
                            played = StartAndPlay(button);
                            break;
                        }
                break;
            }
    const bool leaderboard = event->EventGameType == EventGameType::Leaderboard;
    if (played && !leaderboard)
        Count(_figures.rounds, Format("{0} {1}", kind, progressBefore + 1));
    if (!played) {
        // Waiting, finished or too dear: leave the slide.
        if (!Settle())
            return false;
    } else if (UserStateUtil::Data()->EventCompletionAmounts.value(id, 0) > progressBefore && !leaderboard) {
        Count(_figures.won, kind);
        Count(_figures.roundsWon, Format("{0} {1}", kind, progressBefore + 1));
        _figures.furthest[kind] =
            std::max(_figures.furthest.value(kind), UserStateUtil::Data()->EventCompletionAmounts.value(id, 0));
    }
    return played;
}

/// The ladders, solo climbs and journeys, played on through a session: each in turn as far as it lets, and when
/// none does (after a lost round, or a won one that makes the next wait) the player puts the phone down for half an
/// hour and comes back, while `until` allows.
bool Player::PlayClimbs(const QStringList& kinds, const DateTime& until)
{
    QMap<QString, int> played;
    QMap<QString, int> refused; // times in a row that it would not let the player play: three, and it is left
    for (;;) {
        bool any = false;
        bool open = false;
        for (const QString& kind : kinds) {
            EventConfig event;
            for (const EventConfig& config : EventController::Instance()->ActiveEvents())
                if (config && config->IsActive() && KindOf(*config) == kind)
                    event = config;
            if (!event || event->IsComplete() || played[kind] >= _plan.climbMatchesPerDay || refused[kind] >= 3)
                continue;
            open = true;
            if (qEnvironmentVariableIsSet("LETTARO_MONTH_TRACE"))
                std::fprintf(stderr, "month: climb %s at %s\n", qPrintable(kind),
                             qPrintable(Clock::UtcNow().ToString()));
            if (PlayEvent(kind)) {
                ++played[kind];
                refused[kind] = 0;
                any = true;
                NoteFinishedEvents();
            } else if (!_failure.isEmpty()) {
                return false;
            } else {
                ++refused[kind];
            }
        }
        if (!open || (!any && Clock::UtcNow().AddMinutes(30) > until))
            return true;
        if (!any)
            WaitAWhile(30);
    }
}

/// The game left alone on home for a while, on the virtual clock.
void Player::WaitAWhile(double minutes)
{
    _driver.Run("pause");
    _driver.Run(Format("clock +{0}", qint64(minutes * 60)));
    _driver.Run("resume");
    _driver.Wait(3);
    (void)Settle();
}

bool Player::ClaimOnRewardsTab()
{
    if (!_driver.Tap("RewardsTab"))
        return false;
    _driver.Wait(1.5);
    // The goals and achievements that are done show a claim button each ("claim_achievement_..."), on the tab
    // between the header and the tab bar; the list scrolls. Their text alone may also show elsewhere.
    const auto claimGoal = [&] {
        for (const auto& [name, rect] : _driver.Tappables())
            if (name.startsWith("claim_achievement") && rect.center().x() > 0 && rect.center().x() < 750 &&
                rect.center().y() > 170 && rect.center().y() < 1130)
                return _driver.TapAt(rect.center());
        return false;
    };
    for (int i = 0, scrolls = 0; i < 16 && scrolls < 4; ++i) {
        bool tapped = false;
        for (const QString& button : {QString("claimDailyReward"), QString("claimSeasonalReward")})
            if ((tapped = _driver.Tap(button)))
                break;
        if (!tapped)
            tapped = claimGoal();
        if (!tapped) {
            _driver.Drag({375, 1100}, {375, 600});
            _driver.Wait(1);
            ++scrolls;
            continue;
        }
        _driver.Wait(1.5);
        if (CurrentPopup() != PopupTypes::None) {
            for (int close = 0; close < 6 && CurrentPopup() != PopupTypes::None; ++close) {
                AnswerPopup(RewardButtons);
                _driver.Wait(1);
            }
        }
    }
    _driver.Tap("HomeTab");
    return Settle();
}

/// The shop, where a player who does not pay money spends what the game gave: dust on card stacks.
bool Player::VisitShop()
{
    if (!_driver.Tap("ShopTab"))
        return false;
    _driver.Wait(1.5);
    std::optional<QPointF> buy;
    for (int scroll = 0; scroll < 4 && !(buy = ClearCentreOf(_driver.Look(), "buy_card_stack")); ++scroll) {
        _driver.Drag({375, 1000}, {375, 600});
        _driver.Wait(1);
    }
    if (buy && _driver.TapAt(*buy)) {
        _driver.Wait(2);
        if (!Settle())
            return false;
    }
    _driver.Tap("HomeTab");
    return Settle();
}

bool Player::OpenTilesTab()
{
    if (!_driver.Tap("TilesTab"))
        return false;
    _driver.Wait(1.5);
    _driver.Tap("HomeTab");
    return Settle();
}

/// The player closes the game for the night; the next day's first session starts at nine.
void Player::NextMorning()
{
    const DateTime now = Clock::UtcNow();
    // An evening that ran past midnight sleeps until nine of the same date.
    const DateTime nine(now.Year(), now.Month(), now.Day(), 9, 0, 0, DateTimeKind::Utc);
    const DateTime next = now.Hour() < 9 ? nine : nine.AddDays(1);
    _driver.Run("pause");
    _driver.Run(Format("clock +{0}", qint64((next - now).TotalSeconds())));
    _driver.Run("resume");
    _driver.Wait(3);
}

void Player::CloseDay()
{
    ReadAnalytics();
    NoteFinishedEvents();
    QStringList live;
    for (const EventConfig& config : EventController::Instance()->ActiveEvents())
        if (config && config->IsActive() && !live.contains(KindOf(*config)))
            live.append(KindOf(*config));
    for (const QString& kind : live)
        Count(_figures.live, kind);
    const auto data = UserStateUtil::Data();
    Day day;
    day.level = data->CurrentLevel;
    day.tiles = int(Economy::RewardUtil::GetAllAcquiredUnlockables(*data).size());
    for (const auto& [shard, amount] : data->Shards)
        day.cards += std::max(0, amount);
    if (data->TotalExp > _experience)
        Count(_figures.rewards, "Experience", data->TotalExp - _experience);
    _experience = data->TotalExp;
    day.dailyStreak = data->DailyChallengeStreak;
    MoneyManager* money = MoneyManager::Instance();
    day.gems = money->DiamondWalletData()->GetAmount();
    day.tickets = money->CoinWalletData()->GetAmount();
    day.dust = money->DustWalletData()->GetAmount();
    _figures.days.append(day);
    std::fprintf(stderr, "month: day %d done: level %d, %d tiles, %d matches\n", _day, day.level, day.tiles,
                 _figures.matches);
    if (!_plan.shots.isEmpty())
        _driver.Shot(Format("{0}/day-{1}.png", _plan.shots, _day));
}

/// The new player's road, as the driver's road plays it: the terms, the guided first game, the bot game, the first
/// chapter and the first instant match.
bool Player::WalkTheRoad()
{
    Road road(false);
    if (!road.GoTo(RoadStop::Done, 1800))
        return Fail("the new player's road stopped after " + road.Met() + ": " + road.Screen().left(600));
    ReadAnalytics();
    // The bot game and the first instant match.
    for (int game = 0; game < Road::GamesOfTheRoad; ++game) {
        ++_figures.matches;
        Count(_figures.entered, "Match");
    }
    return Settle();
}

bool Player::PlayTheMonth()
{
    _figures.tilesInCatalogue = int(Economy::RewardUtil::RewardTable()->Unlockables.size());
    if (!WalkTheRoad())
        return false;
    for (_day = 1; _day <= _plan.days; ++_day) {
        if (_day > 1)
            NextMorning();
        if (!Settle())
            return false;
        // The morning: the daily challenge and a match or two.
        _decidedStreak = false;
        if (_driver.Find("dailyChallenge")) {
            // A streak lost the day before is answered on the way; buying it back or starting anew starts the day's
            // challenge too, and where it did not, the button is asked again.
            const bool started = StartAndPlay("dailyChallenge");
            const DailyChallengeController* daily = DailyChallengeController::Existing();
            if (!started && _decidedStreak && daily && !daily->HasCompletedToday() && _driver.Find("dailyChallenge"))
                StartAndPlay("dailyChallenge");
            if (daily && daily->HasCompletedToday())
                Count(_figures.finished, "DailyChallenge");
        }
        if (!_failure.isEmpty())
            return false;
        for (int match = 0; match < (_plan.matchesPerDay + 1) / 2; ++match)
            if (!PlayMatch() && !_failure.isEmpty())
                return false;
        // The evening: every live event kind, the rest of the matches, the rewards and the shop.
        _driver.Run("pause");
        _driver.Run("clock +36000");
        _driver.Run("resume");
        if (!Settle())
            return false;
        for (const QString& kind : {QString("Highscore"), QString("Totaliser")})
            for (int match = 0; match < _plan.eventMatchesPerDay; ++match)
                if (!PlayEvent(kind)) {
                    if (!_failure.isEmpty())
                        return false;
                    break;
                }
        for (int match = (_plan.matchesPerDay + 1) / 2; match < _plan.matchesPerDay; ++match)
            if (!PlayMatch() && !_failure.isEmpty())
                return false;
        // The day's goals are claimed before the climbs, which may go on late: they start afresh at midnight.
        if (!ClaimOnRewardsTab() && !_failure.isEmpty())
            return false;
        if (!PlayClimbs(EventKinds().mid(3), Clock::UtcNow().Date().AddHours(22.5)))
            return false;
        if (!ClaimOnRewardsTab() || !VisitShop() || !OpenTilesTab())
            if (!_failure.isEmpty())
                return false;
        CloseDay();
    }
    return _failure.isEmpty();
}

QStringList Player::Missing(bool everything) const
{
    QStringList missing;
    for (const QString& kind : EventKinds()) {
        if (!_figures.entered.contains(kind))
            missing.append("event entered " + kind);
        if (everything && !_figures.finished.contains(kind))
            missing.append("event finished " + kind);
    }
    for (const QString& kind : RewardKinds())
        if (!_figures.rewards.contains(kind))
            missing.append("reward " + kind);
    if (!everything)
        return missing;
    // Every box of the catalogue: the chests, the card packs and the daily chest's tiers.
    const auto table = Economy::RewardUtil::RewardTable();
    QStringList boxes;
    for (const auto& box : table->LootBoxes)
        boxes.append(box->LootboxID());
    for (const auto& chest : table->PvPChests)
        boxes.append(chest->ChestName);
    for (const QString& box : boxes)
        if (!_figures.rewards.contains("Box:" + box))
            missing.append("reward Box:" + box);
    return missing;
}

QString Player::Report() const
{
    QStringList lines;
    const auto table = [&](const QString& title, const QMap<QString, Tally>& tallies) {
        lines.append(title);
        for (auto tally = tallies.begin(); tally != tallies.end(); ++tally)
            lines.append(tally->count == 0 ? Format("  {0}: never", tally.key())
                                           : Format("  {0}: first on day {1}, {2} times, amount {3}", tally.key(),
                                                    tally->firstDay, tally->count, tally->amount));
        if (tallies.isEmpty())
            lines.append("  none");
    };
    // The rewards by kind, and apart from them every box of the catalogue: chests by tier, card packs by rarity and
    // the daily chest by size, with those never received.
    QMap<QString, Tally> kinds;
    QMap<QString, Tally> boxes;
    for (auto tally = _figures.rewards.begin(); tally != _figures.rewards.end(); ++tally)
        (tally.key().startsWith("Box:") ? boxes : kinds)
            .insert(tally.key().mid(tally.key().startsWith("Box:") ? 4 : 0), *tally);
    const auto catalogue = Economy::RewardUtil::RewardTable();
    for (const auto& box : catalogue->LootBoxes)
        if (!boxes.contains(box->LootboxID()))
            boxes.insert(box->LootboxID(), Tally{});
    for (const auto& chest : catalogue->PvPChests)
        if (!boxes.contains(chest->ChestName))
            boxes.insert(chest->ChestName, Tally{});
    table("Events live (days, by the evening)", _figures.live);
    table("Events entered (matches)", _figures.entered);
    table("Event matches won (a ladder, climb or journey moved on)", _figures.won);
    table("Events finished (a ladder, climb or journey to its end, a leaderboard's prize, a daily challenge)",
          _figures.finished);
    lines.append("Rounds of the ladders, climbs and journeys: won of played");
    for (auto round = _figures.rounds.begin(); round != _figures.rounds.end(); ++round)
        lines.append(
            Format("  {0}: {1} of {2}", round.key(), _figures.roundsWon.value(round.key()).count, round->count));
    lines.append("Most rounds won in one occurrence");
    for (auto furthest = _figures.furthest.begin(); furthest != _figures.furthest.end(); ++furthest)
        lines.append(Format("  {0}: {1}", furthest.key(), furthest.value()));
    table("Rewards received", kinds);
    table("Boxes received (chests by tier, card packs by rarity, daily chests by size)", boxes);
    table("Spent", _figures.spent);
    lines.append(Format("Matches: {0}; tiles in the catalogue: {1}; stuck screens: {2}", _figures.matches,
                        _figures.tilesInCatalogue, _figures.stuck));
    lines.append("day  level tiles cards streak   gems tickets  dust");
    for (int index = 0; index < _figures.days.size(); ++index) {
        const Day& day = _figures.days[index];
        lines.append(QString("%1 %2 %3 %4 %5 %6 %7 %8")
                         .arg(index + 1, 3)
                         .arg(day.level, 6)
                         .arg(day.tiles, 5)
                         .arg(day.cards, 5)
                         .arg(day.dailyStreak, 6)
                         .arg(day.gems, 6)
                         .arg(day.tickets, 7)
                         .arg(day.dust, 5));
    }
    for (const QString& stuck : _figures.stuckScreens)
        lines.append("stuck " + stuck);
    const QStringList missing = Missing();
    lines.append(missing.isEmpty() ? QString("Every kind of event and reward was reached.")
                                   : "Never reached: " + missing.join(", "));
    return lines.join('\n');
}

} // namespace Month
