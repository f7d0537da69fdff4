/*
 * Takes a match from its report to the match scene. OnStart fills the loading screen and starts
 * StartChecks, which waits for the room of an online match and passes it to LoadLevel. That loads
 * the match scene in the background, has ConfigureMatch put the match configuration in the model,
 * plays the intro and only then lets the scene in. The configuration must come before the intro,
 * which reads it. Both routines add to the same _timer, so the wait for a room counts towards the
 * minimum time of the loading screen.
 */
#include "match/intro/IntroController.h"

#include "analytics/AnalyticsInterface.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/SceneInstance.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/ScriptHeap.h"
#include "events/dailychallenge/DailyChallengeController.h"
#include "game/dictionary/DailyChallengeWordFinder.h"
#include "game/dictionary/DictionaryManager.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "game/rules/MatchConfiguration.h"
#include "match/intro/MatchOverlayCanvasScript.h"
#include "match/scene/Controller.h"
#include "match/session/MatchController.h"
#include "match/session/MatchReportUtil.h"
#include "multiplayer/IRoom.h"
#include "multiplayer/MultiplayerMethods.h"
#include "multiplayer/RefreshResult.h"
#include "multiplayer/adapter/MvBackend.h"
#include "multiplayer/adapter/MvRoom.h"
#include "platform/AdService.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/controller/Controller.h"
#include "shell/model/Model.h"
#include "shell/slides/SlidesScript.h"
#include "social/friends/FriendsListController.h"

#include <QQmlProperty>

QML_TYPE(MatchIntro::Controller, "MatchIntroController")

namespace MatchIntro {

namespace {

SceneInstance<Controller> instance;

// Only these two types wait for a room in StartChecks; the others go on to LoadLevel at once, with
// a null room if there is none.
bool IsOnlineMatch(const MatchReport& report)
{
    return report.MatchType == MatchType::standAloneOnline || report.MatchType == MatchType::eventOnline;
}

/// The tips that hold for the mode about to be played: the daily challenge has its own rules (rows of an exact
/// length, a hint for a swap, no bonus squares), and a card without bonus squares or swaps is told of neither.
QStringList TipKeysFor(const EventConfigurationBase* mode)
{
    if (mode && mode->EventGameType == EventGameType::DailyChallenge)
        return {"intro_tip_body", "intro_tip_daily_rows", "intro_tip_daily_hint", "intro_tip_daily_letters"};
    // True without a mode or when bonus tiles are set automatically. Otherwise a single tile other
    // than NB in the mode's rows is enough: a board of NB tiles alone gives false.
    bool squares = !mode || mode->AutoSetBonusTiles;
    if (mode && mode->BoardRows)
        for (const BoardRow& row : *mode->BoardRows)
            for (const TileType tile : row.TileTypes)
                squares = squares || tile != TileType::NB;
    QStringList keys = {"intro_tip_body", "intro_tip_body_bonus"};
    if (squares)
        keys.append("intro_tip_body_squares");
    if (!mode || mode->SwapType != SwapTypes::Hint)
        keys.append("intro_tip_body_swap");
    // One of the two wordings is added in either case, so the list has three to five keys: three
    // with neither squares nor swaps, five with both.
    keys.append(squares ? "intro_tip_body_rows" : "intro_tip_body_rows_plain");
    return keys;
}

} // namespace

Controller::Controller(QQuickItem* parent) : Node(parent)
{
    instance.Add(this);
}

// The listener's id is kept in this node, so it must be given back before the node goes, also when
// the scene is left in the middle of the wait.
Controller::~Controller()
{
    StopListening();
}

void Controller::StopListening()
{
    // The id is set back to -1 as it is handed over, so a second call does nothing: StartChecks
    // stops listening after its wait and the destructor calls this again. Zero counts as a valid
    // id.
    if (_refreshListener >= 0)
        MultiplayerMethods::RemoveOnNewRefreshResult(std::exchange(_refreshListener, -1));
}

Controller* Controller::getInstance()
{
    return instance.Get();
}

void Controller::OnCreate()
{
    // Made here, ahead of OnStart, so that the overlay is there before any routine runs. LoadLevel
    // makes another if this one has gone by then.
    _matchOverlayCanvasScript = MatchOverlayCanvasScript::Create();
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->CloseAllSlides();
}

void Controller::OnStart()
{
    _globalModel = &Global::Model::getInstance();
    _globalController = Global::Controller::getInstance();
    _globalMatchController = MatchController::getInstance();

    const auto report = _globalModel->currentMatchReport();
    const bool offlineEvent = report && report->MatchType == MatchType::eventOffline;
    if (_loadingText)
        QQmlProperty::write(_loadingText, "text",
                            Translate(offlineEvent ? "loading_text" : "connecting_to_game").toUpper());
    if (_tipsPanel) {
        _tipsPanel->setVisible(UserStateUtil::Data()->CompletedGameTutorial);
        // The mode may be null here; TipKeysFor then gives the tips of a plain match.
        _tipsPanel->setProperty("tipKeys", TipKeysFor(_globalModel->CurrentEventConfig().get()));
        // The raw count of games, not an index within the list: after 12 games it is 12, with at
        // most five keys. Choosing the tip is left to the panel.
        _tipsPanel->setProperty("tipIndex", UserStateUtil::Data()->TotalGamesPlayed);
    }

    StartRoutine(StartChecks());
    if (AdService* ads = Services::Find<AdService>())
        ads->LoadInterstitial();
}

Routine Controller::StartChecks()
{
    const auto report = Global::Model::getInstance().currentMatchReport();
    if (!report) {
        Log::Error("[MatchIntro] No match report to play");
        co_return;
    }
    // Asked for before the wait for the room, so that both waits can overlap; LoadLevel holds
    // until dictionaryReady.
    DictionaryManager::getInstance().InitializeDictionary(report->DictionaryCode);

    auto room = MatchController::GetCurrentRoom();
    // A resumed match whose room the server no longer lists would wait here at every launch: a successful refresh
    // without it ends the match, as abandoning it does.
    const auto roomGone = std::make_shared<bool>(false);
    // Only a continued match that already has a room id can find its room gone. Any other online
    // match keeps roomGone false and waits until a room turns up.
    if (!room && IsOnlineMatch(*report) && report->AnalyticsGameStartState == StartState::Continue &&
        !report->RoomId.isEmpty()) {
        // The listener gets its own copy of the id and a share of the flag, so it needs neither
        // the report nor this routine's variables when it is called.
        const QString roomId = report->RoomId;
        _refreshListener =
            MultiplayerMethods::AddOnNewRefreshResult([roomGone, roomId](const std::shared_ptr<RefreshResult>& result) {
                // One refresh without the room settles it: the flag is never set back, even if a
                // later refresh lists the room again.
                bool listed = false;
                for (const auto& listedRoom : result ? result->Rooms : QList<std::shared_ptr<IRoom>>())
                    listed = listed || (listedRoom && listedRoom->Id() == roomId);
                *roomGone = *roomGone || !listed;
            });
        if (_globalMatchController)
            _globalMatchController->RefreshBackend();
    }
    // Asks once a frame until there is a room or the listener has found it gone. An offline match
    // doesn't enter the loop.
    while (!room && IsOnlineMatch(*report) && !*roomGone) {
        co_await NextFrame();
        _timer += float(Clock::DeltaTime());
        room = MatchController::GetCurrentRoom();
    }
    // Both ways out of the wait come through here, so no callback is left behind while the level
    // loads.
    StopListening();
    // A room that did turn up wins over the flag, so the report is deleted only when there is
    // nothing to resume.
    if (!room && *roomGone) {
        Log::Warning("[MatchIntro] The resumed match's room {0} is gone", report->RoomId);
        if (_globalMatchController)
            _globalMatchController->DeleteActiveReport();
        Scenes::Load("Default");
        co_return;
    }
    StartRoutine(LoadLevel(room));
}

// The report is tested first, so a match with round data skips the intro even without a room. A
// room then skips it when the match is over or either player has resigned or run out of time.
bool Controller::ShouldSkipIntro(const std::shared_ptr<MvRoom>& room)
{
    const auto report = Global::Model::getInstance().currentMatchReport();
    if (report && !report->RoundData1.isEmpty())
        return true;
    if (!room)
        return false;
    if (room->GetStatus() == RoundStatus::Finished)
        return true;
    const auto mine = room->GetMyPlayerStatus();
    if (mine == PlayerStatus::Resigned || mine == PlayerStatus::TimedOut)
        return true;
    // The opponent's status is asked for only when someone else is in the room; a client bot's
    // room counts as having nobody.
    if (!room->IsClientBotRoom() && room->HasOpponent()) {
        const auto theirs = room->GetOpponentPlayerStatus();
        if (theirs == PlayerStatus::Resigned || theirs == PlayerStatus::TimedOut)
            return true;
    }
    return false;
}

Routine Controller::LoadLevel(std::shared_ptr<MvRoom> room)
{
    // Loaded but held back: the scene comes in when allowActivation is set at the end of this
    // routine.
    const auto load = Scenes::LoadInBackground("MatchMain", false);
    _skipIntro = ShouldSkipIntro(room);
    // Counted from the start of the wait for the room, not from here. If that took 2.5 seconds, a
    // full intro holds the loading screen for at least 0.5 more, and a skipped one adds no wait
    // once the scene is loaded.
    const float minimumWait = _skipIntro ? 1.f : 3.f;
    while (!load->isLoaded || _timer < minimumWait) {
        co_await NextFrame();
        _timer += float(Clock::DeltaTime());
    }
    while (!DictionaryManager::getInstance().dictionaryReady())
        co_await NextFrame();

    const auto mode = Global::Model::getInstance().CurrentEventConfig();
    if (mode && mode->EventGameType == EventGameType::DailyChallenge) {
        auto& finder = DailyChallengeWordFinder::GetInstance();
        // The letters must be there before ConfigureMatch, which copies them into the match
        // configuration.
        if (finder.DailyChallengeLetters().isEmpty()) {
            const auto data = UserStateUtil::Data();
            DailyChallengeController* daily = DailyChallengeController::GetInstance();
            // A search already under way is left to finish and not started a second time; the loop
            // below waits for the letters in either case.
            if (!finder.IsSearching() && daily && data->DailyChallengeResetDate)
                finder.GetDailyChallengeWord(data->DailyChallengeResetDate->Date().value_or(DateTime()),
                                             daily->CompetitionStartDate());
            while (finder.DailyChallengeLetters().isEmpty())
                co_await Seconds(0.3);
        }
    }

    ConfigureMatch();
    // The match is set up, so the match scene can be made while the intro plays: a small share a frame, as the intro
    // gives it many frames. From here until it shows no frame is quiet, so that no collection falls in one: past its
    // first frames on the virtual clock, a share that still makes some of it does not count as making.
    const ScriptHeap::Opening opening;
    Scenes::Prepare("MatchMain", MatchSceneShare);
    MatchMain::Controller::ForeseeBackdrop();
    // Read after ConfigureMatch, which replaces it. It can be null, as ConfigureMatch sets nothing
    // without a mode or a report.
    const auto config = Global::Model::getInstance().currentMatchConfig();

    if (_skipIntro) {
        co_await Seconds(0.01);
    } else {
        // Told only when the intro is played, while OnGameStart in ConfigureMatch is also told for
        // a skipped one.
        AnalyticsInterface::OnGameBegun(mode);
        float wait = 1;
        MatchOverlayCanvasScript* canvas =
            _matchOverlayCanvasScript ? _matchOverlayCanvasScript.data() : MatchOverlayCanvasScript::Create();
        const EventGameType kind = mode ? mode->EventGameType : EventGameType::Standard;
        // The order decides: a multiplayer match gets its own intro even before the tutorial is
        // done, and an undone tutorial goes before the kind of event. Kinds without a branch, such
        // as Ladder and Leaderboard, get the single-player intro.
        if (config && config->IsMultiPlayerMatch()) {
            canvas->SpawnMultiplayerIntro();
        } else if (!UserStateUtil::Data()->CompletedGameTutorial) {
            canvas->SpawnTutorialIntro();
        } else if (kind == EventGameType::DailyChallenge) {
            canvas->SpawnDailyChallengeIntro();
            wait = 2;
        } else if (kind == EventGameType::Journey) {
            canvas->SpawnJourneysIntro();
        } else if (kind == EventGameType::Solo) {
            canvas->SpawnSoloIntro();
        } else {
            canvas->SpawnSingleplayerIntro();
        }
        // The shortest stay, not the whole: if making the scene takes 1.4 seconds and the wait is
        // 1, the scene is let in after about 1.4.
        co_await Seconds(wait);
        // A slow machine may not have made all of it by the end of the intro: the rest is made over a few frames more,
        // not in the one that shows the match.
        co_await Until([] { return !Scenes::IsPreparing(); });
    }

    TestRefreshRequirements(room);
    // Must stay last: from here the match scene may take over, and it needs the configuration made
    // above.
    load->allowActivation = true;
}

void Controller::ConfigureMatch()
{
    Global::Model& model = Global::Model::getInstance();
    const auto room = MatchController::GetCurrentRoom();
    const auto mode = model.CurrentEventConfig();
    const auto report = model.currentMatchReport();
    // Leaves the model's configuration as it was.
    if (!mode || !report)
        return;

    bool clientBotRoom = false;
    if (room) {
        // Covers a bot's room and one nobody has joined yet. The opponent's rounds and user are
        // read only when this is false.
        const bool noOpponent = room->IsClientBotRoom() || !room->HasOpponent();
        Log::Info(
            "room.GetClientParameter(\"seed\"): {0}. room.IsRecordedGame(): {1}  room.GetOpponentRounds().Count: {2}",
            room->GetClientParameter("seed"), room->IsRecordedGame(),
            noOpponent ? QString("null") : QString::number(room->GetOpponentRounds().size()));
        if (noOpponent) {
            // An empty room that isn't a bot's stays false, so the opponent type still comes from
            // the mode.
            clientBotRoom = room->IsClientBotRoom();
        } else {
            // Changes the report itself, so it must come before the configuration is built from
            // it, and the reports are saved straight after to keep the added rounds.
            MatchReportUtil::AddMissedRounds(*room, *report);
            if (_globalMatchController)
                _globalMatchController->SaveActiveReports();
            if (auto* friends = Global::FriendsListController::Instance())
                if (const auto opponent = room->GetOpponent())
                    friends->NewOnlineStatusCheckList({opponent->UserId()});
        }
    }

    // A client bot's room overrides the mode: a mode set for another type of opponent is still
    // configured as Bot.
    const OpponentType opponent = clientBotRoom ? OpponentType::Bot : mode->OpponentType;
    const QString letters = DailyChallengeWordFinder::GetInstance().DailyChallengeLetters();
    model.setCurrentMatchConfig(
        std::make_shared<MatchConfiguration>(*report, *mode, GetInterstitialType(*mode, room), letters, opponent));
    AnalyticsInterface::OnGameStart(mode, *report, room.get());
}

// The kind alone isn't enough for three of the cases: a Standard match is Instant when its room is
// a recording, a Ladder match is Blitz with a time limit, and a Leaderboard match goes by how
// scores count.
InterstitialGameType Controller::GetInterstitialType(const EventConfigurationBase& config,
                                                     const std::shared_ptr<MvRoom>& room)
{
    switch (config.EventGameType) {
    case EventGameType::Standard:
        return room && room->IsRecordedGame() ? InterstitialGameType::Instant : InterstitialGameType::Classic;
    case EventGameType::Ladder:
        return config.TimeLimitType != TimeLimitTypes::None ? InterstitialGameType::Blitz
                                                            : InterstitialGameType::Showdown;
    case EventGameType::Leaderboard:
        // The board's type is known only to the derived class; a configuration of another class
        // falls through to None.
        if (const auto* board = dynamic_cast<const LeaderboardEventConfiguration*>(&config)) {
            if (board->LeaderboardType == LeaderBoardTypes::BestScore)
                return InterstitialGameType::Highscore;
            if (board->LeaderboardType == LeaderBoardTypes::AdditiveScore)
                return InterstitialGameType::Totaliser;
        }
        return InterstitialGameType::None;
    default:
        return InterstitialGameType::None;
    }
}

void Controller::TestRefreshRequirements(const std::shared_ptr<MvRoom>& room)
{
    if (room && !room->IsRecordedGame())
        return;
    if (MvBackend* backend = MvBackend::getInstance())
        backend->PauseAutomaticRefresh();
}

} // namespace MatchIntro
