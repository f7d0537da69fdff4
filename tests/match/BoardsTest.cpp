#include "app/Game.h"
#include "drive/Driver.h"
#include "engine/scene/Scenes.h"
#include "events/runtime/EventController.h"
#include "game/modes/records/StandardEventConfiguration.h"
#include "game/rules/MatchModel.h"
#include "match/intro/MatchOverlayCanvasScript.h"
#include "match/scene/Controller.h"
#include "match/screens/frame/TopCanvasScript.h"
#include "match/session/MatchController.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/AtHome.h"
#include "shell/home/DefaultController.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "support/PastTheTutorials.h"
#include "support/Testing.h"

// Every board of the game played to its end against a bot, by taps, one match after another; and the in-match
// menu, open while a round's time runs out.

namespace {

/// A match on the board's rules against the computer, as an offline bot match plays them; true once it is dealt.
bool StartBotMatchOn(const std::shared_ptr<StandardEventConfiguration>& board)
{
    board->OpponentType = OpponentType::Bot;
    PopupManager::Instance()->DismissAllPopups();
    MatchController::Instance()->StartBotMatch(50, board, StartLocation::HomeScreen, StartState::Regular);
    return RunUntil(
        [] {
            return Scenes::ActiveName() == "MatchMain" && MatchMain::Controller::getInstance() &&
                   MatchMain::Model::getInstance().matchState == MatchMain::Model::MatchState::active;
        },
        30);
}

} // namespace

TEST(Boards, EachOfTheFiveBoardsPlaysToItsResult)
{
    ASSERT_TRUE(StartAtHome(true, true));
    EventController& events = *EventController::Instance();
    const QList<std::shared_ptr<StandardEventConfiguration>> boards = {
        events.StandardPvpEventConfiguration(), events.TriplePlayPvpEventConfiguration(),
        events.BonusBonanzaPvpEventConfiguration(), events.SuperHighFivesPvpEventConfiguration(),
        events.FoursomeShortPvpEventConfiguration()};
    Driver driver;
    for (const auto& served : boards) {
        ASSERT_TRUE(served);
        auto board = std::make_shared<StandardEventConfiguration>(*served);
        ASSERT_TRUE(StartBotMatchOn(board)) << board->EventName.toStdString();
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

TEST(Boards, ARoundWhoseTimeRunsOutWithTheMenuOpenIsSkippedOnce)
{
    ASSERT_TRUE(StartAtHome(true, true));
    auto board =
        std::make_shared<StandardEventConfiguration>(*EventController::Instance()->StandardPvpEventConfiguration());
    board->TimeLimitType = TimeLimitTypes::Round;
    board->TimeInSeconds = 20;
    ASSERT_TRUE(StartBotMatchOn(board));
    MatchMain::Model& model = MatchMain::Model::getInstance();
    ASSERT_TRUE(RunUntil([&] { return model.lockState == MatchMain::Model::LockState::unlocked; }, 20));
    const auto report = Global::Model::getInstance().currentMatchReport();

    Driver driver;
    ASSERT_TRUE(driver.Tap("MenuButton"));
    RunSeconds(0.5);
    ASSERT_TRUE(MatchMain::TopCanvasScript::getInstance()->SettingsMenuOpen());
    ASSERT_TRUE(RunUntil([&] { return !report->RoundData1.isEmpty(); }, 25)) << "the round's time never ran out";
    // The menu's skip, tapped late, skips nothing more.
    if (driver.Find("SkipButton"))
        driver.Tap("SkipButton");
    RunSeconds(1);
    ASSERT_EQ(report->RoundData1.size(), 1);
    EXPECT_EQ(report->RoundData1[0].Row, -1);
    EXPECT_TRUE(report->RoundData1[0].Word.isEmpty());
    EXPECT_TRUE(RunUntil([&] { return model.currentRound == 2 && report->RoundData2.size() == 1; }, 30));
    EXPECT_EQ(report->RoundData1.size(), 1);
    EXPECT_TRUE(driver.IsSound());
}
