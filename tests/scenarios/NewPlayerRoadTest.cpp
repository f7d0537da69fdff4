#include "app/Game.h"
#include "drive/Driver.h"
#include "economy/EconomyGameTesting.h"
#include "economy/money/MoneyManager.h"
#include "economy/progression/LevelProgress.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardTerms.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Format.h"
#include "engine/core/Texts.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "events/runtime/EventController.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "game/modes/records/StandardEventConfiguration.h"
#include "game/rules/MatchModel.h"
#include "match/scene/Controller.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/records/MvPublicUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/Phases.h"
#include "shell/blockers/ScreenBlockerManager.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "shell/tutorial/TutorialManager.h"
#include "support/Testing.h"

#include <QRegularExpression>

// A new player's road from an empty profile, played by taps as a player would: the terms, the guided first game,
// the bot game with its starter gems, its result, home with the level-up, the first-chapter tutorial, Play, an
// instant match and its rewards. A player may quit anywhere on it: the game is killed there, launched again on the
// same profile, and the road goes on from what the screen shows.

namespace {

/// The places of the road, in the order a new player meets them.
enum class Stop {
    Terms,
    FirstGame,
    FirstGameDone,
    BotGems,
    BotGame,
    BotResult,
    LevelUp,
    Chapter,
    LevelTree,
    Play,
    Match,
    MatchResult,
    Rewards,
    Done,
};

const QStringList StopNames = {"Terms",     "FirstGame",   "FirstGameDone", "BotGems",   "BotGame",
                               "BotResult", "LevelUp",     "Chapter",       "LevelTree", "Play",
                               "Match",     "MatchResult", "Rewards",       "Done"};

QString NameOf(Stop stop)
{
    return StopNames[int(stop)];
}

const char* const KillAtVariable = "LETTARO_ROAD_KILL_AT";

using MatchModel = MatchMain::Model;

/// The games counted once the road's instant match is over; the guided first game is not one of them.
const int GamesOfTheRoad = 2;

/// The start of a text as it shows, without its markup.
QString Shown(const QString& key)
{
    QString text = Translate(key, QString("10"));
    text.remove(QRegularExpression("<[^>]*>"));
    return text.left(20);
}

bool IsPlayingEvent(const std::shared_ptr<StandardEventConfiguration>& event)
{
    const auto current = Global::Model::getInstance().CurrentEventConfig();
    return current && event && current->EventID() == event->EventID();
}

/// Our turn with the hand dealt and nothing moving.
bool OurHandIsReady()
{
    MatchMain::Controller* controller = MatchMain::Controller::getInstance();
    if (!controller || !controller->IsStarted())
        return false;
    const MatchModel& model = MatchModel::getInstance();
    return model.matchState == MatchModel::MatchState::active && model.IsItMyGo() &&
           model.roundStage == MatchModel::RoundStage::swapping && model.lockState == MatchModel::LockState::unlocked;
}

bool Blocking()
{
    const ScreenBlockerManager* blockers = ScreenBlockerManager::getInstance();
    return blockers && blockers->IsBlocking();
}

/// Plays the road by what the screen shows: each call recognises the stop on screen and does there what a player
/// does, once. The bot game is won, or lost by skipping its rounds.
class Road {
public:
    explicit Road(bool loseBotGame) : _lose(loseBotGame) {}

    /// The stop on screen, if the screen shows one; none while something loads or moves.
    std::optional<Stop> Where()
    {
        _screen = QString::fromUtf8(_driver.Look());
        const PopupManager* popups = PopupManager::Existing();
        const PopupTypes popup = popups ? popups->CurrentPopupType() : PopupTypes::None;
        const QString scene = Scenes::ActiveName();
        if (_driver.Find("AcceptTerms"))
            return Stop::Terms;
        if (popup == PopupTypes::LevelUp_Blast)
            return Stop::LevelUp;
        if (scene == "MatchMain") {
            if (popup == PopupTypes::TutorialComplete || Says("tutorial_tavik_next_match"))
                return Stop::FirstGameDone;
            if (Says("tutorial_starter_gift_gems_new"))
                return Stop::BotGems;
            EventController* events = EventController::getInstance();
            const bool firstGame = IsPlayingEvent(events->TutorialEventConfiguration());
            const bool botGame = IsPlayingEvent(events->TutorialBotEventConfiguration());
            if (_driver.Find("outro_home"))
                return botGame ? Stop::BotResult : Stop::MatchResult;
            if (firstGame)
                return Stop::FirstGame;
            if (popup != PopupTypes::None || OurHandIsReady())
                return botGame ? Stop::BotGame : Stop::Match;
            return std::nullopt;
        }
        if (scene != "Default")
            return std::nullopt;
        if (Says("tutorial_chapter_rewards"))
            return Stop::Chapter;
        if (SlidesScript::getInstance() && SlidesScript::getInstance()->CurrentSlideType() == SlideType::LevelTree)
            return Stop::LevelTree;
        if (Says("tutorial_post_chapter"))
            return Stop::Play;
        if (popup != PopupTypes::None)
            return Stop::Rewards;
        if (!Blocking() && !TutorialManager::IsGuidanceRunning() && _driver.Find("play")) {
            const auto data = UserStateUtil::Data();
            const auto pending = SaveDataManager::Instance()->LastMatchRewards();
            if (data->CompletedFirstChapterTutorial && data->TotalGamesPlayed >= GamesOfTheRoad &&
                (!pending || pending->isEmpty()))
                return Stop::Done;
            return Stop::Play;
        }
        return std::nullopt;
    }

    /// Does at the stop what a player does there.
    void Act(Stop stop)
    {
        switch (stop) {
        case Stop::Terms:
            _driver.Tap("AcceptTerms");
            break;
        case Stop::FirstGame:
            FollowTheGuide();
            break;
        case Stop::FirstGameDone:
        case Stop::BotGems:
        case Stop::Chapter:
            if (Says("Tap to continue"))
                TapTheGuide();
            break;
        case Stop::BotGame:
            if (_lose)
                SkipTheRound();
            else
                PlayARound();
            break;
        case Stop::Match:
            PlayARound();
            break;
        case Stop::BotResult:
        case Stop::MatchResult:
            _driver.Tap("outro_home");
            break;
        case Stop::LevelUp:
            if (_driver.Find("level_up_continue"))
                _driver.Tap("level_up_continue");
            break;
        case Stop::LevelTree:
            if (Says("tutorial_close_level_tree") || !TutorialManager::IsGuidanceRunning())
                _driver.Tap("level_tree_close");
            break;
        case Stop::Play:
            _driver.Tap("play");
            break;
        case Stop::Rewards:
            if (!_driver.Tap("claim"))
                _driver.CloseWhatCovers();
            break;
        case Stop::Done:
            break;
        }
        RunSeconds(0.5);
    }

    /// Goes on until `last` or a stop after it shows. Every stop met is listed once, in order; false when nothing
    /// on screen could be acted on for a minute of game time, or after `seconds`.
    bool GoTo(Stop last, double seconds = 1200)
    {
        double idle = 0;
        for (double spent = 0; spent < seconds;) {
            const std::optional<Stop> stop = Where();
            if (!stop) {
                RunSeconds(0.5);
                spent += 0.5;
                idle += 0.5;
                if (idle > 60)
                    return false;
                continue;
            }
            idle = 0;
            if (met.isEmpty() || met.last() != *stop) {
                met.append(*stop);
                if (Shoot(*stop))
                    continue; // the screen may have moved on
            }
            if (*stop == Stop::BotResult && !botGameWon)
                botGameWon = Says("outro_you_win");
            if (*stop >= last)
                return true;
            Act(*stop);
            spent += 1;
            if (*stop == Stop::BotGems)
                gemsAfterTheGift = std::max(gemsAfterTheGift, Gems());
        }
        return false;
    }

    QString Met() const
    {
        QStringList names;
        for (const Stop stop : met)
            names.append(NameOf(stop));
        return names.join(" ");
    }

    const QString& Screen() const { return _screen; }
    Driver& driver() { return _driver; }

    QList<Stop> met;
    qint64 gemsAfterTheGift = 0;
    std::optional<bool> botGameWon;

private:
    bool Says(const QString& keyOrText) const
    {
        const QString text = keyOrText.contains('_') ? Shown(keyOrText) : keyOrText;
        return _screen.contains(text);
    }

    void TapTheGuide() { _driver.TapAt({375, 60}); }

    /// Each stop as it first stands, to $LETTARO_SHOTS when it is set.
    /// True when it took one, which took time.
    bool Shoot(Stop stop)
    {
        const QString folder = qEnvironmentVariable("LETTARO_SHOTS");
        if (folder.isEmpty())
            return false;
        RunSeconds(1.5); // what comes in has settled
        _driver.Shot(Format("{0}/road-{1}-{2}-{3}.png", folder, Stage::Height(), met.size(), NameOf(stop)));
        return true;
    }

    /// The steps of the guided first game, by what the guide says.
    void FollowTheGuide()
    {
        const QString built = MatchModel::getInstance().GetCurrentBuildWord().toUpper();
        if (Says("tutorial_start_smiles"))
            _driver.Spell("SMILES");
        else if (Says("tutorial_select_row_two"))
            _driver.TapRowPoints(3);
        else if (Says("tutorial_select_letters_new"))
            _driver.Spell("BEAR");
        else if (Says("tutorial_make_brave_new"))
            _driver.Spell("BRAVE");
        else if (Says("tutorial_make_bravest_new"))
            _driver.Spell("BRAVEST");
        else if (Says("tutorial_swap") || Says("tutorial_do_better"))
            _driver.Tap("SwapButton");
        else if (Says("Tap to continue"))
            TapTheGuide();
        else if (built == "BRAVEST" && TutorialManager::IsTutorialRunning())
            _driver.TapRowPoints(4);
        else if (!Blocking() && OurHandIsReady())
            PlayARound(); // the last rounds are the player's own
    }

    /// The best word of the hand; a hint that comes up on the way is followed first.
    void PlayARound()
    {
        if (Says("hint_lettaro_meter")) {
            _driver.Tap("LettaroInfo");
            RunSeconds(1);
        }
        int played = 0;
        if (!_driver.Autoplay(1, played).isEmpty())
            _driver.CloseWhatCovers();
    }

    /// A round given away from the match menu, which scores nothing.
    void SkipTheRound()
    {
        if (Says("hint_lettaro_meter")) {
            _driver.Tap("LettaroInfo");
            RunSeconds(1);
        }
        _driver.CloseWhatCovers();
        if (!OurHandIsReady())
            return;
        if (_driver.Tap("MenuButton") && _driver.Until("SkipButton", 3))
            _driver.Tap("SkipButton");
        RunSeconds(1);
        _driver.CloseWhatCovers();
    }

    bool _lose;
    Driver _driver;
    QString _screen;
};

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
    const Stop at = Stop(StopNames.indexOf(qEnvironmentVariable(KillAtVariable)));
    StartTheGame(qEnvironmentVariable(PhaseProfile));
    Road road(false);
    ASSERT_TRUE(road.GoTo(at)) << road.Met() << "\n" << road.Screen().toStdString();
    // Into the stop a little way, for the stops that take a while.
    if (at == Stop::FirstGame || at == Stop::BotGame || at == Stop::Match) {
        road.Act(at);
        road.Act(at);
    }
    RunSeconds(1);
    std::fflush(nullptr);
    std::_Exit(testing::Test::HasFailure() ? 1 : 0);
}

TEST(RoadPhase, LaunchedAgain)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of QuitOnTheRoad";
    StartTheGame(qEnvironmentVariable(PhaseProfile));
    const Stop killedAt = Stop(StopNames.indexOf(qEnvironmentVariable(KillAtVariable)));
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
    // What a match leaves for home: the experience for the rest of this level and `levels - 1` more.
    const auto matchBringing = [&](int levels) {
        int experience = -data->CurrentExp;
        for (int level = data->CurrentLevel; level < data->CurrentLevel + levels; ++level)
            experience += Economy::LevelProgress::ExpToNextLevel(level);
        SaveDataManager::Instance()->SaveLastMatchRewards(
            QList<Global::EventReward>{{Global::EventCurrencies::XP, experience}});
        RewardManager::Instance()->AwardMatchRewards(0.5, true);
        return RunUntil([&] { return popups.CurrentPopupType() == PopupTypes::LevelUp_Blast; }, 30);
    };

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

    // The next packs of the early levels, each left unopened too, complete the diploma.
    for (int pack = 0; pack < 6 && !diploma(); ++pack) {
        ASSERT_TRUE(matchBringing(1));
        RunSeconds(2);
        ASSERT_TRUE(driver.Tap("level_up_continue"));
        if (RunUntil([&] { return popups.CurrentPopupType() == PopupTypes::CardPackPopup; }, 5)) {
            RunSeconds(1);
            driver.Back();
        }
        ASSERT_TRUE(road.GoTo(Stop::Done)) << road.Met() << "\n" << road.Screen().toStdString();
    }
    EXPECT_TRUE(diploma());
    EXPECT_EQ(data->LastLevelCashedOut, data->CurrentLevel);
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
    ASSERT_TRUE(RunUntil(&OurHandIsReady, 60)) << driver.Look().toStdString();
    EXPECT_EQ(MatchModel::getInstance().playerTileBack, Economy::RewardTerms::ID_STATIC_TILEBACK_DIPLOMA);
}
