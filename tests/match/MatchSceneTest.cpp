#include "app/Game.h"
#include "backend/Corvane.h"
#include "drive/Driver.h"
#include "engine/core/Files.h"
#include "engine/scene/Scenes.h"
#include "game/rules/MatchModel.h"
#include "match/intro/MatchOverlayCanvasScript.h"
#include "match/scene/Controller.h"
#include "match/session/MatchController.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/Phases.h"
#include "server/GameServer.h"
#include "server/HttpFront.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "support/PastTheTutorials.h"
#include "support/Testing.h"

#include <thread>

// Whole matches through the match scene, played by taps as a player plays them, against a server of their own that
// outlives the player's runs: each run is a process, as a restart is.

namespace {

const char* const ServerFile = "LETTARO_SCENE_SERVER";

using MatchModel = MatchMain::Model;

/// Starts the game past the first tutorial game and waits on the home screen's play button.
Driver& StartGame()
{
    AcceptTermsWhenShown();
    PastTheTutorialGames(true, true);
    Game::Start(Options{.profile = qEnvironmentVariable(PhaseProfile), .backendFile = qEnvironmentVariable(ServerFile)},
                QSize(375, 667));
    Require(RunUntil([] { return UserStateUtil::AreUserStatesMergedAndValidated(); }, 30), "No user states");
    UserStateUtil::Data()->CompletedGameTutorial = true;
    UserStateUtil::WriteDataToDisk(UserStateUtil::Data());
    static Driver driver;
    Require(driver.Until("play", 30), "No home screen");
    RunSeconds(6); // the home screen's start, after which it takes taps
    // The home screen's own popups (the daily gift, rewards) are not what these tests are about.
    for (int i = 0; i < 10 && PopupManager::Instance()->HasPopup(); ++i) {
        PopupManager::Instance()->DismissAllPopups();
        RunSeconds(1);
    }
    return driver;
}

/// Taps play and waits for the first hand of the match.
void PlayFromHome(Driver& driver)
{
    // The home screen may still be paying out the last match's rewards, under a blocker: tap until it answers.
    for (int i = 0; i < 15 && Scenes::ActiveName() == "Default"; ++i) {
        if (PopupManager::Instance()->HasPopup())
            PopupManager::Instance()->DismissAllPopups();
        if (const SlidesScript* slides = SlidesScript::getInstance(); slides && !slides->isEmpty())
            driver.Back(); // the level tree of a level-up, for one
        driver.Tap("play");
        (void)RunUntil([] { return Scenes::ActiveName() != "Default"; }, 2);
    }
    const bool dealt = RunUntil(
        [] {
            return Scenes::ActiveName() == "MatchMain" && MatchMain::Controller::getInstance() &&
                   MatchModel::getInstance().matchState == MatchModel::MatchState::active;
        },
        30);
    if (!dealt)
        throw Exception("The match scene never dealt a hand; the scene is " + Scenes::ActiveName() + " " +
                        QString::fromUtf8(driver.Look()).left(400));
}

QString Hand()
{
    QString letters;
    for (const TileData& tile : MatchModel::getInstance().tiles())
        letters += tile.letter();
    return letters;
}

void Note(const QString& name, const QString& value)
{
    Require(Files::Write(qEnvironmentVariable(PhaseProfile) + "/" + name, value.toUtf8()), "Cannot write a note");
}

QString Noted(const QString& name)
{
    return QString::fromUtf8(Files::Read(qEnvironmentVariable(PhaseProfile) + "/" + name).value_or(""));
}

[[noreturn]] void Kill()
{
    std::fflush(nullptr);
    std::_Exit(testing::Test::HasFailure() ? 1 : 0);
}

/// Plays the rest of the match and checks that it ended in its result screen with a decided report.
void FinishMatch(Driver& driver)
{
    const auto answer = driver.Run("autoplay");
    ASSERT_TRUE(driver.IsSound()) << answer.toStdString();
    const auto report = Global::Model::getInstance().currentMatchReport();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->RoundData1.size(), 5);
    EXPECT_EQ(report->RoundData2.size(), 5);
    EXPECT_TRUE(report->CompletionType == CompletionType::pointsVictory ||
                report->CompletionType == CompletionType::tiebreakerVictory);
    EXPECT_EQ(report->TotalScore1, MatchModel::getInstance().GetDisplayScore(1, true));
    ASSERT_TRUE(RunUntil(
        [] {
            return MatchOverlayCanvasScript::getInstance() && MatchOverlayCanvasScript::getInstance()->OutroActive();
        },
        10));
}

} // namespace

TEST(MatchScene, BotMatchesPlayToTheirResultsAndASwappedHandSurvivesAKill)
{
    const QString folder = TemporaryFolder();
    GameServer server(folder);
    HttpFront front(server, HttpFront::Options{});
    std::thread serving([&] { front.Run(); });
    server.WriteClientConfig();
    qputenv(ServerFile, (folder + "/client.json").toUtf8());
    const QString profile = TemporaryFolder();

    EXPECT_EQ(RunPhase("MatchScenePhase.PlaysARoundSwapsAndIsKilled", profile), 0);
    EXPECT_EQ(RunPhase("MatchScenePhase.ComesBackToTheSameHandAndFinishesTwice", profile), 0);
    EXPECT_EQ(RunPhase("MatchScenePhase.OfflinePlayIsABotMatch", profile), 0);

    server.Pushes().Close();
    front.Stop();
    serving.join();
}

TEST(MatchScenePhase, PlaysARoundSwapsAndIsKilled)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of MatchScene";
    Driver& driver = StartGame();
    PlayFromHome(driver);
    const auto report = Global::Model::getInstance().currentMatchReport();
    EXPECT_EQ(report->Opponent, OpponentType::Bot);

    const auto played = driver.Run("autoplay 1");
    ASSERT_TRUE(driver.IsSound()) << played.toStdString();
    ASSERT_TRUE(RunUntil(
        [] {
            return MatchModel::getInstance().currentRound == 2 &&
                   MatchModel::getInstance().lockState == MatchModel::LockState::unlocked;
        },
        30));
    const QString before = Hand();
    ASSERT_TRUE(driver.Tap("SwapButton"));
    ASSERT_TRUE(RunUntil([] { return MatchModel::getInstance().lockState == MatchModel::LockState::unlocked; }, 10));
    EXPECT_NE(Hand(), before);
    EXPECT_EQ(MatchModel::getInstance().swapsUsed, 1);
    EXPECT_EQ(report->CurrentLetters, Hand());
    EXPECT_EQ(report->SwapsUsed, 1);
    Note("room", report->RoomId);
    Note("hand", Hand());
    Note("firstWord", report->RoundData1.first().Word);
    Kill();
}

TEST(MatchScenePhase, ComesBackToTheSameHandAndFinishesTwice)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of MatchScene";
    Driver& driver = StartGame();
    PlayFromHome(driver); // play continues the open instant match
    const auto report = Global::Model::getInstance().currentMatchReport();
    ASSERT_EQ(report->RoomId, Noted("room"));
    EXPECT_EQ(Hand(), Noted("hand"));
    EXPECT_EQ(MatchModel::getInstance().swapsUsed, 1);
    EXPECT_EQ(MatchModel::getInstance().currentRound, 2);
    EXPECT_EQ(MatchModel::getInstance().scoreLines1()[report->RoundData1.first().Row].word(), Noted("firstWord"));
    FinishMatch(driver);

    // Home, and a second match with a result screen of its own.
    ASSERT_TRUE(driver.Until("Home", 10));
    // The result screen's buttons take taps once its count has run.
    for (int i = 0; i < 15 && Scenes::ActiveName() != "Default"; ++i) {
        driver.Tap("Home");
        (void)RunUntil([] { return Scenes::ActiveName() == "Default"; }, 2);
    }
    ASSERT_EQ(Scenes::ActiveName(), "Default");
    RunSeconds(6);
    for (int i = 0; i < 10 && PopupManager::Instance()->HasPopup(); ++i) {
        PopupManager::Instance()->DismissAllPopups();
        RunSeconds(1);
    }
    EXPECT_FALSE(Global::Model::getInstance().activeMatchReports()->contains(Noted("room")));
    PlayFromHome(driver);
    EXPECT_NE(Global::Model::getInstance().currentMatchReport()->RoomId, Noted("room"));
    FinishMatch(driver);
}

TEST(MatchScenePhase, OfflinePlayIsABotMatch)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of MatchScene";
    Driver& driver = StartGame();
    driver.Run("offline on");
    PlayFromHome(driver);
    const auto report = Global::Model::getInstance().currentMatchReport();
    EXPECT_EQ(report->MatchType, MatchType::standAloneOffline);
    EXPECT_EQ(report->Opponent, OpponentType::Bot);
    FinishMatch(driver);
}
