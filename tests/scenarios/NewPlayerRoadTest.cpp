#include "app/Game.h"
#include "drive/Driver.h"
#include "drive/Road.h"
#include "economy/EconomyGameTesting.h"
#include "economy/money/MoneyManager.h"
#include "economy/progression/LevelProgress.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardTerms.h"
#include "economy/rewards/RewardUtil.h"
#include "game/rules/MatchModel.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/records/MvPublicUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/AtHome.h"
#include "scenarios/Phases.h"
#include "shell/popups/PopupManager.h"
#include "shell/tutorial/TutorialManager.h"
#include "support/Testing.h"

// A new player's road from an empty profile, played by taps as a player would (drive/Road.h). A player may quit
// anywhere on it: the game is killed there, launched again on the same profile, and the road goes on from what the
// screen shows.

namespace {

using Stop = RoadStop;
using MatchModel = MatchMain::Model;

const char* const KillAtVariable = "LETTARO_ROAD_KILL_AT";
const int GamesOfTheRoad = Road::GamesOfTheRoad;

QString NameOf(Stop stop)
{
    return Road::NameOf(stop);
}

Stop StopFromTheEnvironment()
{
    return Road::Named(qEnvironmentVariable(KillAtVariable)).value_or(Stop::Done);
}

bool Blocking()
{
    return Road::Blocking();
}

void StartTheGame(const QString& profile, int height = 1334, const QStringList& links = {})
{
    Game::Start(Options{.profile = profile, .links = links}, {750, height});
}

/// The end of the road: home with the Play button free, every tutorial done and every level paid.
void ExpectHomeAndFree(Road& road)
{
    EXPECT_EQ(road.met.last(), Stop::Done) << road.Met() << "\n" << road.Screen();
    EXPECT_FALSE(Blocking());
    EXPECT_FALSE(TutorialManager::IsTutorialRunning());
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::None);
    const auto data = UserStateUtil::Data();
    EXPECT_TRUE(data->CompletedGameTutorial && data->CompletedCurrencyTutorial && data->CompletedFirstChapterTutorial);
    EXPECT_GE(data->CurrentLevel, 1);
    EXPECT_EQ(data->LastLevelCashedOut, data->CurrentLevel) << "every level reached is paid";
}

const QList<Stop> WholeRoad = {Stop::Terms,     Stop::FirstGame,   Stop::FirstGameDone, Stop::BotGems,   Stop::BotGame,
                               Stop::BotResult, Stop::LevelUp,     Stop::Chapter,       Stop::LevelTree, Stop::Play,
                               Stop::Match,     Stop::MatchResult, Stop::Rewards,       Stop::Done};

/// Whether every stop of `road` was met, in its order; others may come between.
bool MetInOrder(const QList<Stop>& met, const QList<Stop>& road)
{
    qsizetype next = 0;
    for (const Stop stop : met)
        if (next < road.size() && road[next] == stop)
            ++next;
    return next == road.size();
}

} // namespace

struct BotGame {
    bool lose;
    int height; // each at one of the two portrait heights
};

class NewPlayerRoad : public testing::TestWithParam<BotGame> {};

TEST_P(NewPlayerRoad, FromAnEmptyProfileToTheRewardsOfTheFirstInstantMatch)
{
    const bool lose = GetParam().lose;
    StartTheGame(Profile::Folder(), GetParam().height);
    Road road(lose);
    ASSERT_TRUE(road.GoTo(Stop::Done)) << road.Met() << "\n" << road.Screen().toStdString();
    EXPECT_TRUE(MetInOrder(road.met, WholeRoad)) << road.Met();
    EXPECT_EQ(road.botGameWon, !lose);
    EXPECT_EQ(road.gemsAfterTheGift, 10);
    ExpectHomeAndFree(road);
    EXPECT_EQ(UserStateUtil::Data()->TotalGamesPlayed, GamesOfTheRoad) << road.Met();
}

INSTANTIATE_TEST_SUITE_P(BotGame, NewPlayerRoad, testing::Values(BotGame{false, 1334}, BotGame{true, 1692}),
                         [](const testing::TestParamInfo<BotGame>& info) { return info.param.lose ? "Lost" : "Won"; });

// Quitting: the first run is killed on reaching the stop, the second launches on the same profile and goes on.

class QuitOnTheRoad : public testing::TestWithParam<Stop> {};

TEST_P(QuitOnTheRoad, AndLaunchingAgainGoesOnWithoutAHangOrABlockedScreen)
{
    const QString profile = TemporaryFolder();
    qputenv(KillAtVariable, NameOf(GetParam()).toUtf8());
    ASSERT_EQ(RunPhase("RoadPhase.KilledOnTheWay", profile), 0);
    ASSERT_EQ(RunPhase("RoadPhase.LaunchedAgain", profile), 0);
}

INSTANTIATE_TEST_SUITE_P(Stops, QuitOnTheRoad,
                         testing::Values(Stop::Terms, Stop::FirstGame, Stop::FirstGameDone, Stop::BotGems,
                                         Stop::BotGame, Stop::BotResult, Stop::LevelUp, Stop::Chapter, Stop::LevelTree,
                                         Stop::Play, Stop::Match, Stop::MatchResult, Stop::Rewards),
                         [](const testing::TestParamInfo<Stop>& info) { return NameOf(info.param).toStdString(); });

TEST(RoadPhase, KilledOnTheWay)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of QuitOnTheRoad";
    const Stop at = StopFromTheEnvironment();
    StartTheGame(qEnvironmentVariable(PhaseProfile));
    Road road(false);
    ASSERT_TRUE(road.GoTo(at)) << road.Met() << "\n" << road.Screen().toStdString();
    // Into the stop a little way, for the stops that take a while.
    if (at == Stop::FirstGame || at == Stop::BotGame || at == Stop::Match) {
        road.Act(at);
        road.Act(at);
    }
    RunSeconds(1);
    KillTheGame();
}

TEST(RoadPhase, LaunchedAgain)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of QuitOnTheRoad";
    StartTheGame(qEnvironmentVariable(PhaseProfile));
    const Stop killedAt = StopFromTheEnvironment();
    Road road(false);
    ASSERT_TRUE(road.GoTo(Stop::Done)) << road.Met() << "\n" << road.Screen().toStdString();
    ExpectHomeAndFree(road);
    // A game finished is not played again, and the starter gems come once.
    if (killedAt > Stop::FirstGameDone)
        EXPECT_FALSE(road.met.contains(Stop::FirstGame)) << road.Met();
    if (road.met.contains(Stop::BotGems))
        EXPECT_EQ(road.gemsAfterTheGift, 10);
}

// After the road: a match that brings two levels at once, whose second level pays the first card pack.

TEST(NewPlayerRoad, TwoLevelsAtOnceArePaidOnceAndTheFirstPackFillsTheDiplomaThatIsWornOnceEquipped)
{
    const QString profile = TemporaryFolder();
    ASSERT_EQ(RunPhase("RoadPhase.TwoLevelsAndAPackLeftUnopened", profile), 0);
    ASSERT_EQ(RunPhase("RoadPhase.TheTileLinkEquipsTheDiplomaForTheNextMatch", profile), 0);
}

TEST(RoadPhase, TwoLevelsAndAPackLeftUnopened)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of NewPlayerRoad";
    StartTheGame(qEnvironmentVariable(PhaseProfile));
    Road road(false);
    ASSERT_TRUE(road.GoTo(Stop::Done)) << road.Met() << "\n" << road.Screen().toStdString();
    const auto data = UserStateUtil::Data();
    PopupManager& popups = *PopupManager::Instance();
    Driver& driver = road.driver();
    const auto tickets = [] { return MoneyManager::Instance()->CoinWalletData()->GetAmount(); };
    const auto diploma = [&] {
        return Economy::RewardUtil::UnlockableAcquired(Economy::RewardTerms::ID_STATIC_TILEBACK_DIPLOMA, *data);
    };
    const auto matchBringing = [&](int levels) {
        AMatchBringing(levels);
        return RunUntil([&] { return popups.CurrentPopupType() == PopupTypes::LevelUp_Blast; }, 30);
    };

    // The first cards of the road were the graduation pack, which fills the diploma.
    EXPECT_TRUE(diploma());

    // Two levels at once: one popup pays both, their tickets and the second one's card pack, which the back key
    // closes unopened.
    const int level = data->CurrentLevel;
    ASSERT_EQ(data->LastLevelCashedOut, level);
    const qint64 before = tickets();
    ASSERT_TRUE(matchBringing(2));
    EXPECT_EQ(data->CurrentLevel, level + 2);
    RunSeconds(2);
    ASSERT_TRUE(driver.Tap("level_up_continue"));
    ASSERT_TRUE(RunUntil([&] { return popups.CurrentPopupType() == PopupTypes::CardPackPopup; }, 10));
    RunSeconds(1);
    driver.Back();
    RunSeconds(1);
    EXPECT_EQ(data->LastLevelCashedOut, level + 2);
    EXPECT_EQ(tickets(), before + 6);
    ASSERT_TRUE(road.GoTo(Stop::Done)) << road.Met() << "\n" << road.Screen().toStdString();
    EXPECT_EQ(data->LastLevelCashedOut, level + 2); // and nothing is paid again
    EXPECT_EQ(tickets(), before + 6);
    RunSeconds(3); // the records reach the server
}

TEST(RoadPhase, TheTileLinkEquipsTheDiplomaForTheNextMatch)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of NewPlayerRoad";
    StartTheGame(qEnvironmentVariable(PhaseProfile), 1334, {"lettaro://Tile/Diploma?x"});
    Road road(false);
    Driver& driver = road.driver();
    ASSERT_TRUE(RunUntil([] { return PopupManager::Instance()->CurrentPopupType() == PopupTypes::TileAlbumPopup; }, 60))
        << driver.Look().toStdString();
    RunSeconds(1);
    ASSERT_TRUE(driver.Tap("equip")) << driver.Look().toStdString();
    EXPECT_EQ(UserStateUtil::PublicData()->CurrentTileback, Economy::RewardTerms::ID_STATIC_TILEBACK_DIPLOMA);
    ASSERT_TRUE(road.GoTo(Stop::Done)) << road.Met() << "\n" << road.Screen().toStdString();
    ASSERT_TRUE(driver.Tap("play"));
    ASSERT_TRUE(RunUntil(&Road::OurHandIsReady, 60)) << driver.Look().toStdString();
    EXPECT_EQ(MatchModel::getInstance().playerTileBack, Economy::RewardTerms::ID_STATIC_TILEBACK_DIPLOMA);
}
