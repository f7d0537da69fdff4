#include "analytics/AnalyticsInterface.h"
#include "app/Game.h"
#include "backend/Corvane.h"
#include "drive/Driver.h"
#include "economy/EconomyGameTesting.h"
#include "economy/money/MoneyManager.h"
#include "economy/rewards/RewardManager.h"
#include "engine/core/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "game/dictionary/PvpBoardDisplaySettings.h"
#include "game/modes/util/EventUtil.h"
#include "game/rules/MatchModel.h"
#include "match/intro/MatchOverlayCanvasScript.h"
#include "match/scene/Controller.h"
#include "match/screens/frame/MainCanvasScript.h"
#include "match/screens/tiles/TileCanvasScript.h"
#include "match/screens/tiles/TileSprite.h"
#include "match/session/MatchController.h"
#include "multiplayer/adapter/MvBackend.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/AtHome.h"
#include "server/GameServer.h"
#include "server/HttpFront.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "support/PastTheTutorials.h"
#include "support/Testing.h"

#include <thread>

// Whole matches through the match scene, played by taps as a player plays them, against a server of their own that
// outlives the player's runs: each run is a process, as a restart is. A second player on the same server meets the
// first one's recording.

namespace {

const char* const ServerFile = "LETTARO_SCENE_SERVER";
/// The profile of the player whose recordings the second player meets.
const char* const FirstProfile = "LETTARO_SCENE_FIRST";

using Global::EventCurrencies;
using Global::EventReward;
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

QString Noted(const QString& name, const QString& profile = qEnvironmentVariable(PhaseProfile))
{
    return QString::fromUtf8(Files::Read(profile + "/" + name).value_or(""));
}

/// Waits for the first deal of a new match and gives its letters.
QString FirstHand()
{
    const auto report = Global::Model::getInstance().currentMatchReport();
    Require(RunUntil([&] { return report->CurrentLetters.size() == 7; }, 30), "The first hand was never dealt");
    return report->CurrentLetters;
}

/// The room template of the match's board.
QString Board()
{
    return EventUtil::GetRoomNameFromPVPConfig(Global::Model::getInstance().CurrentEventConfig());
}

/// Notes what a second player must meet of a match that has just begun: its seed, board and first hand.
void NoteTheStart(const QString& match)
{
    Note("seed" + match, QString::number(Global::Model::getInstance().currentMatchReport()->MasterSeed));
    Note("board" + match, Board());
    Note("hand" + match, FirstHand());
}

/// Notes what a finished match left as its recording: the words, its quality and whether it is one.
void NoteTheEnd(const QString& match)
{
    const auto report = Global::Model::getInstance().currentMatchReport();
    QStringList words;
    bool skipped = false;
    for (const RoundData& round : report->RoundData1) {
        words.append(round.Word);
        skipped = skipped || round.Word.isEmpty();
    }
    Note("words" + match, words.join(','));
    Note("quality" + match, QString::number(report->TotalScore1));
    Note("recorded" + match, skipped ? "0" : "1");
}

QStringList TrayLetters()
{
    QStringList letters;
    for (const TileData* tile : MatchModel::getInstance().GetTrayTiles())
        letters.append(tile->letter());
    return letters;
}

bool Unlocked()
{
    return MatchModel::getInstance().lockState == MatchModel::LockState::unlocked;
}

/// The free swaps left in the round, each with two tiles kept on the rack; then the first paid one, which opens the
/// shop while the wallet holds too few gems and takes its price once it holds enough.
void SwapTheFreeSwapsThenPay(Driver& driver)
{
    MatchModel& model = MatchModel::getInstance();
    const QList<int> costs = Global::Model::getInstance().currentMatchConfig()->SwapCost();
    ASSERT_TRUE(RunUntil(Unlocked, 10));
    while (model.swapsUsed < costs.count(0)) {
        while (model.GetRackTiles().size() < 2) {
            const TileSprite* tile =
                MatchMain::TileCanvasScript::getInstance()->TileSprites()[model.GetTrayTiles().first()->trayPos()];
            ASSERT_TRUE(driver.TapAt(tile->mapToItem(Stage::Root(), QPointF(tile->width() / 2, tile->height() / 2))));
            ASSERT_TRUE(RunUntil(Unlocked, 5));
        }
        const QString rack = model.GetCurrentBuildWord();
        const QStringList tray = TrayLetters();
        const int used = model.swapsUsed;
        RunSeconds(0.6); // past the button's guard against a double tap
        ASSERT_TRUE(driver.Tap("SwapButton"));
        ASSERT_TRUE(RunUntil([&] { return model.swapsUsed == used + 1 && Unlocked(); }, 10));
        EXPECT_EQ(model.GetCurrentBuildWord(), rack) << "a swap keeps the rack";
        const QStringList dealt = TrayLetters();
        EXPECT_EQ(dealt.size(), 5);
        for (const QString& letter : dealt)
            EXPECT_FALSE(tray.contains(letter)) << letter.toStdString() << " was in the tray before the swap";
    }

    const int cost = costs[std::min<qsizetype>(model.swapsUsed, costs.size() - 1)];
    ASSERT_GT(cost, 0);
    const int used = model.swapsUsed;
    const qint64 gems = Gems();
    ASSERT_LT(gems, cost) << "the player holds too few gems for a paid swap";
    RunSeconds(0.6);
    ASSERT_TRUE(driver.Tap("SwapButton"));
    EXPECT_TRUE(RunUntil([] { return PopupManager::Instance()->CurrentPopupType() == PopupTypes::Shop; }, 5));
    EXPECT_EQ(model.swapsUsed, used);
    PopupManager::Instance()->DismissAllPopups();
    RunSeconds(1);

    // Gems that the server holds too, so that it takes the price as the game does.
    RewardManager::Instance()->AwardVariousDirect({EventReward(EventCurrencies::Gem, cost + 3 - int(gems))}, "Test",
                                                  AnalyticsInterface::GetNewLinkID(), UserStateUtil::Data(), true);
    ASSERT_TRUE(RunUntil([&] { return Gems() == cost + 3; }, 10));
    RunSeconds(2);
    ASSERT_TRUE(driver.Tap("SwapButton"));
    ASSERT_TRUE(RunUntil([&] { return model.swapsUsed == used + 1 && Unlocked(); }, 10));
    EXPECT_EQ(Gems(), 3);
    RunSeconds(3);
    EXPECT_EQ(Gems(), 3) << "the server took the same price";
}

/// The pending match rewards of a result screen, by currency.
int Pending(EventCurrencies currency)
{
    const auto pending = SaveDataManager::Instance()->LastMatchRewards();
    int amount = 0;
    if (pending)
        for (const EventReward& reward : *pending)
            if (reward.Currency == currency)
                amount += reward.Amount;
    return amount;
}

[[noreturn]] void Kill()
{
    KillTheGame();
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

TEST(MatchScene, BotMatchesPayAtHomeSurviveAKillAfterASwapAndAreRecordingsThatALikePlayerMeets)
{
    const QString folder = TemporaryFolder();
    GameServer server(folder);
    HttpFront front(server, HttpFront::Options{});
    std::thread serving([&] { front.Run(); });
    EXPECT_TRUE(server.WriteClientConfig());
    qputenv(ServerFile, (folder + "/client.json").toUtf8());
    const QString profile = TemporaryFolder();

    EXPECT_EQ(RunPhase("MatchScenePhase.PlaysARoundSwapsAndIsKilled", profile), 0);
    EXPECT_EQ(RunPhase("MatchScenePhase.ComesBackToTheSameHandAndFinishesTwice", profile), 0);
    EXPECT_EQ(RunPhase("MatchScenePhase.OfflinePlayIsABotMatch", profile), 0);
    qputenv(FirstProfile, profile.toUtf8());
    EXPECT_EQ(RunPhase("MatchScenePhase.ALikePlayerMeetsTheRecordingOnTheSameBoardAndLetters", TemporaryFolder()), 0);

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
    NoteTheStart("1");
    Note("userId", QString::number(Corvane::Existing()->Multiplayer()->GetSelfUserId()));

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
    SwapTheFreeSwapsThenPay(driver);
    FinishMatch(driver);
    NoteTheEnd("1");

    // Home, where the match's rewards are paid, and a second match with a result screen of its own.
    ASSERT_TRUE(driver.Until("Home", 10));
    const int experience = Pending(EventCurrencies::XP);
    EXPECT_GT(experience, 0);
    const int experienceBefore = UserStateUtil::Data()->TotalExp;
    ASSERT_TRUE(HomeFromTheResultScreen(driver));
    EXPECT_FALSE(Global::Model::getInstance().activeMatchReports()->contains(Noted("room")));
    EXPECT_TRUE(RunUntil([] { return Pending(EventCurrencies::XP) == 0; }, 10));
    EXPECT_EQ(UserStateUtil::Data()->TotalExp, experienceBefore + experience);
    PlayFromHome(driver);
    EXPECT_NE(Global::Model::getInstance().currentMatchReport()->RoomId, Noted("room"));
    NoteTheStart("2");
    FinishMatch(driver);
    NoteTheEnd("2");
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

TEST(MatchScenePhase, ALikePlayerMeetsTheRecordingOnTheSameBoardAndLetters)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of MatchScene";
    const QString first = qEnvironmentVariable(FirstProfile);
    // The first player's first match of the classic board in which no round was skipped.
    QString match;
    for (const QString& each : {"1", "2"})
        if (match.isEmpty() && Noted("recorded" + each, first) == "1" &&
            Noted("board" + each, first) == "recorded_game")
            match = each;
    ASSERT_FALSE(match.isEmpty()) << "the first player left no recording of the classic board";

    Driver& driver = StartGame();
    // A player of like quality: recent scores of the classic board around the recording's.
    UserStateUtil::Data()->RecentPvPScoresBlast.insert(
        PvpBoardDisplaySettings::Get().ClassicDisplaySettings().NameTranslationString(),
        {Noted("quality" + match, first).toInt()});
    PlayFromHome(driver);
    const auto report = Global::Model::getInstance().currentMatchReport();
    const auto room = MatchController::GetCurrentRoom();
    ASSERT_TRUE(room);
    ASSERT_FALSE(room->IsClientBotRoom());
    EXPECT_TRUE(room->IsRecordedGame());
    EXPECT_EQ(report->Opponent, OpponentType::Human);
    EXPECT_EQ(QString::number(room->GetOpponent()->UserId()), Noted("userId", first));
    EXPECT_EQ(Board(), Noted("board" + match, first));
    EXPECT_EQ(QString::number(report->MasterSeed), Noted("seed" + match, first));
    EXPECT_EQ(FirstHand(), Noted("hand" + match, first));
    QStringList words;
    for (const auto& round : room->GetOpponentRounds())
        words.append(round.RoundPayload.PlayedWord);
    EXPECT_EQ(words.join(','), Noted("words" + match, first));
    FinishMatch(driver);

    // Home, and an instant match resigned from the menu before its first word: one clean loss.
    ASSERT_TRUE(HomeFromTheResultScreen(driver));
    PlayFromHome(driver);
    const auto resigned = Global::Model::getInstance().currentMatchReport();
    const QString id = resigned->RoomId;
    FirstHand();
    ASSERT_TRUE(RunUntil(Unlocked, 10));
    ASSERT_TRUE(driver.Tap("MenuButton"));
    ASSERT_TRUE(driver.Until("ResignButton", 3));
    ASSERT_TRUE(driver.Tap("ResignButton"));
    EXPECT_TRUE(RunUntil(
        [] {
            return MatchOverlayCanvasScript::getInstance() && MatchOverlayCanvasScript::getInstance()->OutroActive();
        },
        10));
    EXPECT_EQ(resigned->CompletionType, CompletionType::resignation);
    EXPECT_NE(resigned->WinnerId, Corvane::Existing()->Multiplayer()->GetSelfUserId());
    EXPECT_TRUE(resigned->RoundData1.isEmpty());
    EXPECT_TRUE(RunUntil(
        [&] {
            const auto room = MvBackend::getInstance()->GetRoom(id);
            return room && room->GetStatus() == RoundStatus::Finished &&
                   room->GetMyPlayerStatus() == PlayerStatus::Resigned;
        },
        20));
    EXPECT_TRUE(driver.IsSound());
}
