#include "app/Game.h"
#include "drive/Driver.h"
#include "engine/scene/Scenes.h"
#include "events/runtime/EventController.h"
#include "game/modes/records/StandardEventConfiguration.h"
#include "game/rules/MatchModel.h"
#include "match/intro/MatchOverlayCanvasScript.h"
#include "match/scene/Controller.h"
#include "match/session/MatchController.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/Phases.h"
#include "shell/home/DefaultController.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "support/PastTheTutorials.h"
#include "support/Testing.h"

// Every board of the game played to its end against a bot, by taps, one match after another.

TEST(Boards, EachOfTheFiveBoardsPlaysToItsResult)
{
    AcceptTermsWhenShown();
    PastTheTutorialGames(true, true);
    Game::Start(Options{.profile = TemporaryFolder()}, QSize(750, 1334));
    ASSERT_TRUE(RunUntil([] { return Default::Controller::getInstance() != nullptr; }, 60));
    RunSeconds(6);
    EventController& events = *EventController::Instance();
    const QList<std::shared_ptr<StandardEventConfiguration>> boards = {
        events.StandardPvpEventConfiguration(), events.TriplePlayPvpEventConfiguration(),
        events.BonusBonanzaPvpEventConfiguration(), events.SuperHighFivesPvpEventConfiguration(),
        events.FoursomeShortPvpEventConfiguration()};
    Driver driver;
    for (const auto& served : boards) {
        ASSERT_TRUE(served);
        // The board's rules, against the computer, as an offline bot match plays them.
        auto board = std::make_shared<StandardEventConfiguration>(*served);
        board->OpponentType = OpponentType::Bot;
        PopupManager::Instance()->DismissAllPopups();
        MatchController::Instance()->StartBotMatch(50, board, StartLocation::HomeScreen, StartState::Regular);
        ASSERT_TRUE(RunUntil(
            [] {
                return Scenes::ActiveName() == "MatchMain" && MatchMain::Controller::getInstance() &&
                       MatchMain::Model::getInstance().matchState == MatchMain::Model::MatchState::active;
            },
            30))
            << board->EventName.toStdString();
        const QByteArray answer = driver.Run("autoplay");
        ASSERT_TRUE(driver.IsSound()) << board->EventName.toStdString() << ": " << answer.toStdString();
        const auto report = Global::Model::getInstance().currentMatchReport();
        ASSERT_TRUE(report);
        const qsizetype rows = MatchMain::Model::getInstance().scoreLines1().size();
        EXPECT_EQ(rows, board->BoardRows && !board->BoardRows->isEmpty() ? board->BoardRows->size() : 5);
        EXPECT_EQ(report->RoundData1.size(), rows) << board->EventName.toStdString();
        EXPECT_EQ(report->RoundData2.size(), rows) << board->EventName.toStdString();
        ASSERT_TRUE(RunUntil(
            [] {
                return MatchOverlayCanvasScript::getInstance() &&
                       MatchOverlayCanvasScript::getInstance()->OutroActive();
            },
            10))
            << board->EventName.toStdString();
        MatchMain::Controller::getInstance()->HomeButtonClick();
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Default"; }, 30)) << board->EventName.toStdString();
        RunSeconds(3);
    }
}
