/*
 * Starts the real game on a fresh profile, puts a finished match into the global model and opens a
 * result screen or the rewards panel over it. A screen takes its match from the model, so Finish()
 * has to come before Spawn(). Spawning initializes the screen, which updates the player's records;
 * its animation then runs until the buttons show. Checks read the user state, save data, wallet
 * and server database, and the visible text through the Driver. Where one test shows several
 * results in the same game, it destroys each screen before the next.
 */
#include "app/Game.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "drive/Driver.h"
#include "economy/ads/AdManager.h"
#include "economy/money/MoneyManager.h"
#include "economy/rewards/ProgressionRewardUnlockable.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/widgets/IconRewardItem.h"
#include "engine/core/Format.h"
#include "engine/core/Services.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "events/dailychallenge/DailyChallengeController.h"
#include "game/modes/records/DailyChallengeEventConfiguration.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "game/modes/records/SoloEventConfiguration.h"
#include "game/modes/records/StandardEventConfiguration.h"
#include "game/rules/MatchModel.h"
#include "match/results/MatchRewards.h"
#include "match/results/NextTileContainer.h"
#include "match/results/OutroScreenDailyChallenge.h"
#include "match/results/OutroScreenLeaderboards.h"
#include "match/results/OutroScreenMultiplayer.h"
#include "match/results/OutroScreenScoreTarget.h"
#include "match/session/MatchController.h"
#include "platform/AdService.h"
#include "playerstate/profile/LocalProfileManager.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/Phases.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "support/PastTheTutorials.h"
#include "support/Testing.h"

#include <SQLiteCpp/SQLiteCpp.h>

// Each result screen on its own over a finished match of the real game: what it books (the report, the games and
// statistics, the pending rewards, the grants it makes itself) and what it shows, with a picture of each.

using Global::EventCurrencies;
using Global::EventReward;

namespace {

// Valid only after StartGame(), since it reads the id from the Corvane instance that the login
// brings up.
qint64 Me()
{
    return Corvane::Existing()->Get<UserMethods>()->CorePlayerData().GetUserId();
}

/// The game on a fresh profile, logged in, past its first games, on the home scene. Gives the profile.
QString StartGame()
{
    AcceptTermsWhenShown();
    PastTheTutorialGames(true);
    // Handed back to the caller because ServerStatistic() opens the server's database inside this
    // folder.
    const QString profile = TemporaryFolder();
    Game::Start(Options{.profile = profile}, QSize(375, 667));
    // Both waits stop the test with their message if they run out, so later lines can count on a
    // login and on merged records.
    Require(RunUntil([] { return Corvane::Existing() && Corvane::Existing()->IsLoggedIn(); }, 30), "No login");
    Require(RunUntil([] { return UserStateUtil::AreUserStatesMergedAndValidated(); }, 30), "No user states");
    // Fetched only after the merge, so the tutorial flags are set on the merged record. They are
    // written before the home scene loads, which then finds the tutorials done.
    const auto data = UserStateUtil::Data();
    data->CompletedGameTutorial = true;
    data->CompletedFirstChapterTutorial = true;
    UserStateUtil::WriteDataToDisk(data);
    Scenes::Load("Default");
    RunSeconds(3);
    return profile;
}

/// The largest value the built-in server keeps of the player's statistics of that name, all periods together.
qint64 ServerStatistic(const QString& profile, const QString& name)
{
    // Opened for reading only, because the running game's built-in server owns this file.
    SQLite::Database store((profile + "/server/server.sqlite").toStdString(), SQLite::OPEN_READONLY);
    // Rows with a rival are left out, and the name is matched as a prefix so that its variants for
    // the different periods are all included.
    SQLite::Statement read(store, "SELECT MAX(value) FROM statistics WHERE rivalId = '' AND name LIKE ?");
    read.bind(1, (name + "%").toStdString());
    // MAX over no rows still yields one row, holding null, so a statistic that was never written
    // comes out as 0.
    return read.executeStep() && !read.getColumn(0).isNull() ? read.getColumn(0).getInt64() : 0;
}

/// A finished match of the mode as the match scene leaves it: its report, stored among the active ones, and its
/// configuration.
struct Finished {
    // Must be set: Finish() dereferences it. The other members default to a lost online match
    // against a bot.
    EventConfig mode;
    MatchType type = MatchType::standAloneOnline;
    OpponentType opponent = OpponentType::Bot;
    // Totals with any bonus already included, as the leaderboard test relies on.
    int mine = 0, theirs = 0;
    // Decides the winner on its own; the totals are not compared, so a tie can be won.
    bool won = false;
    CompletionType completion = CompletionType::pointsVictory;
    bool myBonus = false, theirBonus = false;
    // The key under which the report is stored among the active ones. Event and daily matches pass
    // their own id here.
    QString key = "finished-match";
};

// Needs a logged in player, for Me(). It leaves the report, the event and the configuration in the
// global model, replacing those of the previous match, and also returns the report so that a test
// can watch it change.
std::shared_ptr<MatchReport> Finish(const Finished& match)
{
    Global::Model& model = Global::Model::getInstance();
    auto report = std::make_shared<MatchReport>(
        MatchController::CreateMatchReport(DictionaryCode::en, match.type, 4242, 0, match.opponent));
    report->TotalScore1 = match.mine;
    report->TotalScore2 = match.theirs;
    // A lost match names 99 as the winner, an id that stands for somebody other than the player.
    report->WinnerId = match.won ? Me() : 99;
    report->CompletionType = match.completion;
    report->HasDicaro1 = match.myBonus;
    report->HasDicaro2 = match.theirBonus;
    MatchController::SetEvent(match.mode);
    // Built from the report after its totals and flags are filled in, so the configuration never
    // sees a half-made match.
    const auto config =
        std::make_shared<MatchConfiguration>(*report, *match.mode, InterstitialGameType::None, "", match.opponent);
    // A word on each row of the board that fits it, as the match scene records them.
    const QString letters = "BRAVEST";
    // A row of five tiles gets the first five letters, a row of seven or more gets all seven.
    // Scores rise by one per row, for 147 points 29, 30, 31 and so on, and need not add up to the
    // total. With no points there are no words.
    for (int row = 0; row < config->BoardRows().size() && match.mine > 0; ++row)
        report->RoundData1.append(RoundData{letters.left(std::min<qsizetype>(config->BoardRows()[row].Length(), 7)),
                                            match.mine / 5 + row, row, 7});
    // The model's current report and the stored one are the same object, so what a screen writes
    // on it shows up in both places.
    model.setCurrentMatchReport(report);
    MatchController::Instance()->AddMatchReport(match.key, report);
    model.setCurrentMatchConfig(config);
    MatchMain::Model::getInstance().currentRound = 6;
    return report;
}

// Initialize() runs before this returns, so match counts, stored reports and direct grants can be
// checked at once; texts and buttons come later with the animation. The stage holds the screen,
// and the test may destroy it earlier.
template <class T = OutroScreenBase>
T* Spawn(const QString& name)
{
    PopupManager::Instance()->DismissAllPopups(); // the home scene's own, behind the match
    // Gives the dismissed popups time to go before the result takes their layer.
    RunFrames(2);
    // On the popups' layer, where the match overlay lives, so that a reveal or a badge shows over the result.
    auto* screen = Templates::Create<T>(name, Stage::At(Layer::Popups));
    screen->Initialize(UserStateUtil::Data());
    return screen;
}

/// The pending rewards of the last match, by currency.
int Pending(EventCurrencies currency)
{
    // Amounts of the same currency are added up. When no rewards are saved the result is 0, the
    // same as for a currency that is not among them.
    const auto pending = SaveDataManager::Instance()->LastMatchRewards();
    int amount = 0;
    if (pending)
        for (const EventReward& reward : *pending)
            if (reward.Currency == currency)
                amount += reward.Amount;
    return amount;
}

// Works on a copy, so the standard bot mode shared by the whole game keeps its own rewards.
std::shared_ptr<StandardEventConfiguration> BotMode(QList<EventReward> won, QList<EventReward> lost)
{
    auto mode = std::make_shared<StandardEventConfiguration>(*MatchController::StandardBotMode());
    mode->EventRewards = std::move(won);
    mode->EventDefeatRewards = std::move(lost);
    return mode;
}

// Does nothing unless a folder for pictures is set, so a test never depends on them.
void Shoot(Driver& driver, const QString& name)
{
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/" + name + ".png");
}

} // namespace

TEST(ResultScreens, AMultiplayerResultCountsTheMatchAndKeepsItsRewardsPendingForHome)
{
    const QString profile = StartGame();
    Driver driver;
    // Clears whatever an earlier match left pending, so the amounts read below come from this
    // match alone.
    SaveDataManager::Instance()->SaveLastMatchRewards(std::nullopt);
    const int played = UserStateUtil::Data()->TotalGamesPlayed;

    // A won bot match with gems and experience.
    Finish({.mode = BotMode({EventReward(EventCurrencies::Gem, 15), EventReward(EventCurrencies::XP, 20)}, {}),
            .mine = 147,
            .theirs = 139,
            .won = true,
            .myBonus = true});
    auto* win = Spawn<OutroScreenMultiplayer>("OutroScreenMultiplayer");
    // The report leaves the active ones as soon as the screen is initialized, before any animation
    // has run.
    EXPECT_FALSE(Global::Model::getInstance().activeMatchReports()->contains("finished-match"));
    EXPECT_EQ(UserStateUtil::Data()->TotalGamesPlayed, played + 1);
    EXPECT_EQ(UserStateUtil::Data()->CurrentWinStreak, 1);
    EXPECT_FALSE(win->ButtonsShown());
    // The buttons come last, so waiting for them is the way to know that texts and rewards are in
    // place.
    ASSERT_TRUE(RunUntil([&] { return win->ButtonsShown(); }, 12));
    QString screen = driver.Look();
    EXPECT_TRUE(screen.contains("You win!")) << screen;
    EXPECT_TRUE(screen.contains("147")) << screen;
    EXPECT_TRUE(screen.contains("15")) << screen;
    EXPECT_EQ(Pending(EventCurrencies::Gem), 15);
    EXPECT_EQ(Pending(EventCurrencies::XP), 20);
    // One statistics transaction: the points, the best word and the streak.
    EXPECT_EQ(ServerStatistic(profile, "pointsscored"), 147);
    EXPECT_GT(ServerStatistic(profile, "bestword"), 0);
    EXPECT_EQ(ServerStatistic(profile, "winstreak"), 1);
    RunSeconds(0.6);
    Shoot(driver, "multiplayer-win");

    // Home: fewer than three rounds would skip the interstitial; this one has five, and none is shown offline of
    // an ad network, so the home scene loads and the screen goes with the match scene.
    const QPointer<OutroScreenMultiplayer> held = win;
    EXPECT_TRUE(driver.Tap("outro_home"));
    // The guarded pointer turns null when the screen is deleted. The plain pointer must not be
    // used from here on.
    ASSERT_TRUE(RunUntil([&] { return !held; }, 10));
    EXPECT_EQ(Scenes::ActiveName(), "Default");
}

TEST(ResultScreens, ALossATieBreakAndAResignationEachReadRightAndPayWhatTheyShouldWhenNothingShows)
{
    StartGame();
    Driver driver;

    // A loss with only tickets among its rewards: no line shows, yet they are still stored for home.
    SaveDataManager::Instance()->SaveLastMatchRewards(std::nullopt);
    // The match is lost by default, so the second reward list, the one for a defeat, is the one
    // that pays.
    Finish({.mode = BotMode({}, {EventReward(EventCurrencies::Ticket, 2)}), .mine = 96, .theirs = 131});
    auto* loss = Spawn<OutroScreenMultiplayer>("OutroScreenMultiplayer");
    ASSERT_TRUE(RunUntil([&] { return loss->ButtonsShown(); }, 12));
    QString screen = driver.Look();
    EXPECT_TRUE(screen.contains("wins")) << screen;
    EXPECT_FALSE(screen.contains("Your rewards")) << screen;
    EXPECT_EQ(Pending(EventCurrencies::Ticket), 2);
    EXPECT_EQ(UserStateUtil::Data()->CurrentWinStreak, 0);
    RunSeconds(0.6);
    Shoot(driver, "multiplayer-loss");
    // The old screen has to be gone before the next one opens, or its texts would still be found
    // by the next look.
    Destroy(loss);
    RunFrames(2);

    // Equal totals won on the tie-break: the winner's hint and its tooltip show.
    Finish({.mode = BotMode({EventReward(EventCurrencies::XP, 20)}, {}),
            .mine = 120,
            .theirs = 120,
            .won = true,
            .completion = CompletionType::tiebreakerVictory});
    // With 120 against 120 the totals cannot tell who won; the winner's id and the completion type
    // have to.
    auto* tie = Spawn<OutroScreenMultiplayer>("OutroScreenMultiplayer");
    ASSERT_TRUE(RunUntil([&] { return tie->ButtonsShown(); }, 12));
    screen = driver.Look();
    EXPECT_TRUE(screen.contains("Tie-break")) << screen;
    EXPECT_TRUE(screen.contains("decided the tie-break")) << screen;
    RunSeconds(0.6);
    Shoot(driver, "multiplayer-tie");
    Destroy(tie);
    RunFrames(2);

    // A resignation: its message, no reward lines, and nothing handed to the progression service.
    SaveDataManager::Instance()->SaveLastMatchRewards(std::nullopt);
    Finish({.mode = BotMode({}, {EventReward(EventCurrencies::Gem, 5)}),
            .mine = 30,
            .theirs = 60,
            .completion = CompletionType::resignation});
    auto* resigned = Spawn<OutroScreenMultiplayer>("OutroScreenMultiplayer");
    // The match was not won, so a resignation has to be the player's own and not the opponent's.
    EXPECT_TRUE(resigned->PlayerResigned());
    EXPECT_FALSE(resigned->OpponentResigned());
    ASSERT_TRUE(RunUntil([&] { return resigned->ButtonsShown(); }, 12));
    EXPECT_TRUE(driver.Look().contains("You resigned this match."));
    // The mode does list 5 gems for a defeat, so the 0 shows that a resignation forfeits them.
    EXPECT_EQ(Pending(EventCurrencies::Gem), 0);
    EXPECT_TRUE(driver.IsSound());
}

namespace {

// Builds two rounds with different targets and prices, 150 points and 5 gems, then 200 points and
// 9 gems, so a screen that reads the wrong round shows a wrong number. The argument is the reward
// for the event as a whole, apart from those of the rounds.
std::shared_ptr<SoloEventConfiguration> SoloMode(QList<EventReward> finalRewards)
{
    auto solo = std::make_shared<SoloEventConfiguration>();
    solo->EventName = "SoloSprint";
    solo->EventGameType = EventGameType::Solo;
    Global::SoloConfig round;
    round.ScoreTarget = 150;
    round.Rewards = {EventReward(EventCurrencies::Gem, 10), EventReward(EventCurrencies::XP, 25)};
    round.PurchaseReEntryCost = {Global::EventEntryCost{EventCurrencies::Gem, 5, ""}};
    // A copy, so the last round pays the same gems and experience as the first.
    Global::SoloConfig last = round;
    last.ScoreTarget = 200;
    last.PurchaseReEntryCost = {Global::EventEntryCost{EventCurrencies::Gem, 9, ""}};
    solo->SoloConfigurations = QList<Global::SoloConfig>{round, last};
    solo->EventRewards = std::move(finalRewards);
    return solo;
}

/// Counts the boxes the reward manager is asked to reveal.
struct Grants {
    // Counts from the moment of construction, so it has to exist before the screen whose grants it
    // is to see.
    Grants()
    {
        RewardManager* rewards = RewardManager::Instance();
        rewards->LootboxPopupRequested.Subscribe(Owner::Process(), [this] { ++boxes; });
        // Tiles are counted apart from boxes, for the daily challenge.
        rewards->UnlockableAwarded.Subscribe(Owner::Process(), [this] { ++tiles; });
    }
    int boxes = 0;
    int tiles = 0;
};

} // namespace

TEST(ResultScreens, ASoloRoundPaysTheEventsSingleFinalBoxOnceAndAMissedRoundOffersThePriceItCharges)
{
    StartGame();
    Driver driver;
    Grants grants;
    SaveDataManager::Instance()->SaveLastMatchRewards(std::nullopt);
    // Enough for the retry at the end of the test, which costs 9 gems.
    MoneyManager::Instance()->DiamondWalletData()->SetAmount(40);

    // The last round reached: the event's one box of one is granted here, once.
    auto solo = SoloMode({EventReward(EventCurrencies::CurrencyChestGold, 1)});
    // The round's target is read when the match starts; reaching it then counts the round.
    UserStateUtil::Data()->EventCompletionAmounts.insert(solo->EventID(), 1);
    Finish({.mode = solo,
            .type = MatchType::eventOnline,
            .opponent = OpponentType::None,
            .mine = 212,
            .won = true,
            .key = solo->EventID()});
    // The count moves from 1 to 2 only after Finish(), as it would when a round is reached in
    // play. The screen must still speak of the round just played, Round 2 with its target of 200,
    // and not of a third one.
    UserStateUtil::Data()->EventCompletionAmounts.insert(solo->EventID(), 2);
    auto* reached = Spawn<OutroScreenSolo>("OutroScreenSolo");
    EXPECT_EQ(UserStateUtil::Data()->EventMatchesWon, 1);
    ASSERT_TRUE(RunUntil([&] { return reached->ButtonsShown(); }, 12));
    QString screen = driver.Look();
    EXPECT_TRUE(screen.contains("Round 2")) << screen;
    EXPECT_TRUE(screen.contains("Target reached")) << screen;
    EXPECT_FALSE(reached->ReEntryShown());
    EXPECT_TRUE(screen.contains("200")) << screen;
    // The box is granted directly, while the round's 10 gems wait among the pending rewards.
    EXPECT_EQ(grants.boxes, 1);
    EXPECT_EQ(Pending(EventCurrencies::Gem), 10);
    RunSeconds(0.6);
    Shoot(driver, "solo-reached-box"); // the box's reveal over the result
    // The reveal lies over the result, so it is dismissed before the second picture.
    PopupManager::Instance()->DismissAllPopups();
    RunSeconds(0.6);
    Shoot(driver, "solo-reached");
    Destroy(reached);
    RunFrames(2);
    PopupManager::Instance()->DismissAllPopups();

    // Two boxes as the final reward are the events' own: nothing here.
    Finish({.mode = SoloMode({EventReward(EventCurrencies::CurrencyChestGold, 2)}),
            .type = MatchType::eventOnline,
            .opponent = OpponentType::None,
            .mine = 212,
            .won = true,
            .key = solo->EventID()});
    auto* two = Spawn<OutroScreenSolo>("OutroScreenSolo");
    ASSERT_TRUE(RunUntil([&] { return two->ButtonsShown(); }, 12));
    // The event still counts as completed, so it is the amount of two that keeps the screen from
    // granting a box.
    EXPECT_EQ(grants.boxes, 1);
    Destroy(two);
    RunFrames(2);

    // The first round missed: round 1, the missed mark, and the offer at the price of the round just missed.
    UserStateUtil::Data()->EventCompletionAmounts.insert(solo->EventID(), 0);
    // No round is completed yet, so this is the first round, and 121 points fall short of its 150.
    Finish({.mode = SoloMode({}),
            .type = MatchType::eventOnline,
            .opponent = OpponentType::None,
            .mine = 121,
            .key = solo->EventID()});
    auto* missed = Spawn<OutroScreenSolo>("OutroScreenSolo");
    ASSERT_TRUE(RunUntil([&] { return missed->ButtonsShown(); }, 12));
    screen = driver.Look();
    EXPECT_TRUE(screen.contains("Round 1")) << screen;
    EXPECT_TRUE(screen.contains("Target missed")) << screen;
    EXPECT_TRUE(missed->ReEntryShown());
    EXPECT_EQ(missed->ReEntryPrice(), "5");
    RunSeconds(0.6);
    Shoot(driver, "solo-missed");
    Destroy(missed);
    RunFrames(2);

    // The second round missed: the offer shows the price of that very round, which the purchase then charges.
    UserStateUtil::Data()->EventCompletionAmounts.insert(solo->EventID(), 1);
    // 160 points would reach the first round's 150 but miss the second's 200, so the result is a
    // miss only if the right round is used.
    Finish({.mode = SoloMode({}),
            .type = MatchType::eventOnline,
            .opponent = OpponentType::None,
            .mine = 160,
            .key = solo->EventID()});
    auto* second = Spawn<OutroScreenSolo>("OutroScreenSolo");
    ASSERT_TRUE(RunUntil([&] { return second->ButtonsShown(); }, 12));
    EXPECT_EQ(second->ReEntryPrice(), "9");
    // Read just before the tap, so the difference is the price alone, whatever was earned or spent
    // earlier.
    const qint64 gems = MoneyManager::Instance()->DiamondWalletData()->GetAmount();
    RunSeconds(0.6);
    EXPECT_TRUE(driver.Tap("outro_retry"));
    EXPECT_EQ(MoneyManager::Instance()->DiamondWalletData()->GetAmount(), gems - 9);
    EXPECT_TRUE(driver.IsSound());
}

TEST(ResultScreens, ALeaderboardResultShowsTheStandingAndTheExperienceItsEventPaysForAGame)
{
    StartGame();
    Driver driver;
    SaveDataManager::Instance()->SaveLastMatchRewards(std::nullopt);
    auto board = std::make_shared<LeaderboardEventConfiguration>();
    board->EventName = "WeekendSprint";
    board->EventGameType = EventGameType::Leaderboard;
    board->LeaderboardType = LeaderBoardTypes::BestScore;
    // The total of 188 already contains this bonus, so the screen starts its count at 188 - 50 =
    // 138.
    board->DicaroBonusScore = 50;
    board->EventRewards = QList<Global::EventReward>{Global::EventReward(EventCurrencies::XP, 20)};
    Finish({.mode = board,
            .type = MatchType::eventOnline,
            .opponent = OpponentType::None,
            .mine = 188,
            .won = true,
            .myBonus = true,
            .key = board->EventID()});
    auto* screen = Spawn<OutroScreenLeaderboards>("OutroScreenLeaderboards");
    // The report of an event match is stored under the event's id and is removed as soon as the
    // screen is initialized.
    EXPECT_FALSE(Global::Model::getInstance().activeMatchReports()->contains(board->EventID()));
    // First without the bonus, then on to the full score.
    ASSERT_TRUE(RunUntil([&] { return driver.Look().contains("138"); }, 6));
    ASSERT_TRUE(RunUntil([&] { return screen->ButtonsShown(); }, 12));
    const QString look = driver.Look();
    EXPECT_TRUE(look.contains("Your best score")) << look;
    EXPECT_TRUE(look.contains("188")) << look;
    EXPECT_TRUE(look.contains(Translate("outro_score_entered"))) << look;
    EXPECT_TRUE(look.contains(Translate("outro_xp_earned", QString("+20")))) << look;
    EXPECT_EQ(Pending(EventCurrencies::XP), 20);
    // The kind of the last match is saved next to its rewards.
    EXPECT_EQ(SaveDataManager::Instance()->LastMatchGameType(), EventGameType::Leaderboard);
    RunSeconds(0.6);
    Shoot(driver, "leaderboard");
}

TEST(ResultScreens, TheDailyChallengeKeepsItsReportAndGrantsTheTileDueTodayOnceWithTheResultAndShowsItEvenWhenLeftEarly)
{
    StartGame();
    Driver driver;
    Grants grants;
    // The daily match is stored under an id of its own, which Finish() has to use so that the
    // check below looks at the right entry.
    const auto daily = MatchController::DailyChallengeMode();
    const QString key = MatchController::DailyMatchId();

    // The third day: today's tile is due, and the player leaves before its moment.
    UserStateUtil::Data()->DailyChallengeStreak = 3;
    Finish({.mode = daily,
            .type = MatchType::standAloneOnline,
            .opponent = OpponentType::None,
            .mine = 164,
            .won = true,
            .key = key});
    auto* today = Spawn<OutroScreenDailyChallenge>("OutroScreenDailyChallenge");
    // Unlike the multiplayer and leaderboard results, this one leaves its report among the active
    // ones.
    EXPECT_TRUE(Global::Model::getInstance().activeMatchReports()->contains(key));
    EXPECT_EQ(grants.tiles, 1) << "the tile is the player's with the result";
    ASSERT_TRUE(today->DueTile());
    // The tile is already in the player's record before the animation has shown it, so leaving
    // early cannot lose it.
    EXPECT_TRUE(Economy::RewardUtil::UnlockableAcquired(today->DueTile()->UnlockableID(), *UserStateUtil::Data()));
    ASSERT_TRUE(RunUntil([&] { return today->ButtonsShown(); }, 12));
    // This wait has to fall between two steps of the animation; a change to the screen's timing
    // can break it.
    RunSeconds(1.9); // today's dot has ticked, the tile's moment has not come
    Shoot(driver, "daily-tile-today");
    EXPECT_FALSE(today->StreakTileShown());
    EXPECT_NE(PopupManager::Instance()->CurrentPopupType(), PopupTypes::DailyChallengeTileUnlockedPopup);
    // Destroying the screen stands for the player leaving before the tile is shown.
    Destroy(today);
    RunSeconds(3);
    // The popup only shows the tile. The grant made with the result is not repeated.
    EXPECT_EQ(grants.tiles, 1);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::DailyChallengeTileUnlockedPopup)
        << "leaving early still shows the tile";
    PopupManager::Instance()->DismissAllPopups();

    // Day sixteen: the next tile's day lies beyond the row, so the indicator tells of it after its pause.
    UserStateUtil::Data()->DailyChallengeStreak = 16;
    Finish({.mode = daily,
            .type = MatchType::standAloneOnline,
            .opponent = OpponentType::None,
            .mine = 131,
            .won = true,
            .key = key});
    auto* later = Spawn<OutroScreenDailyChallenge>("OutroScreenDailyChallenge");
    auto* indicator = later->findChild<NextTileContainer*>();
    ASSERT_TRUE(indicator);
    // The two waits bracket the pause: still hidden after 5 seconds, shown after 7.
    RunSeconds(5);
    EXPECT_FALSE(indicator->Shown());
    RunSeconds(2);
    EXPECT_TRUE(indicator->Shown());
    // From day 16, five days lead to day 21, the day of the next tile.
    EXPECT_TRUE(indicator->DaysText().contains("5 days")) << indicator->DaysText();
    ASSERT_TRUE(RunUntil([&] { return later->ButtonsShown(); }, 6));
    RunSeconds(3);
    // Still the one tile of the third day, since none is due on day sixteen.
    EXPECT_EQ(grants.tiles, 1);
    Shoot(driver, "daily-next-tile");
    EXPECT_TRUE(driver.IsSound());
}

TEST(ResultScreens, TheDailyChallengesStreakRowCentresTodayAndItsLineEndsAtTheDotsInView)
{
    StartGame();
    Driver driver;
    const auto daily = MatchController::DailyChallengeMode();
    // The first day, a day with three behind it, and one past the most the row scrolls.
    for (const int streak : {1, 4, 9}) {
        UserStateUtil::Data()->DailyChallengeStreak = streak;
        Finish({.mode = daily,
                .type = MatchType::standAloneOnline,
                .opponent = OpponentType::None,
                .mine = 150,
                .won = true,
                .key = MatchController::DailyMatchId()});
        auto* outro = Spawn<OutroScreenDailyChallenge>("OutroScreenDailyChallenge");
        ASSERT_TRUE(RunUntil([&] { return outro->ButtonsShown(); }, 12));
        const QRectF window = ScreenRect(FindNamed(outro, "streakTimeline"));
        const QList<QQuickItem*> dots = FindNamed(outro, "streakDots")->childItems();
        // The index of today's dot: 0 on day one and 3 on day four. On day nine it would be 8 but
        // is held at 5, because the row scrolls no further.
        const int today = std::min(streak - 1, 5);
        EXPECT_NEAR(ScreenCentre(dots[today]).x(), window.center().x(), 1) << "day " << streak;
        // Both start at the opposite edge of the window, so the first dot in view replaces them.
        // With no dot in view, first would stay right of last and the checks on the line would not
        // pass for a visible line.
        double first = window.right();
        double last = window.left();
        for (QQuickItem* dot : dots)
            if (window.contains(ScreenRect(dot))) {
                // Only dots that lie wholly inside the window count; one cut by its edge does not
                // extend the range.
                first = std::min(first, ScreenCentre(dot).x());
                last = std::max(last, ScreenCentre(dot).x());
            }
        QQuickItem* line = FindNamed(outro, "streakLine");
        // The line may be longer than the area that holds it, so only the part inside its parent
        // is measured.
        const QRectF drawn = ScreenRect(line).intersected(ScreenRect(line->parentItem()));
        EXPECT_GE(drawn.left(), first - 1) << "day " << streak;
        EXPECT_LE(drawn.right(), last + 1) << "day " << streak;
        Shoot(driver, Format("daily-streak-{0}", streak));
        Destroy(outro);
        // Leaving the screen can still bring up a tile popup a little later. The wait lets it
        // appear, so that it is dismissed here and does not cover the next day's row.
        RunSeconds(4);
        PopupManager::Instance()->DismissAllPopups();
    }
    EXPECT_TRUE(driver.IsSound());
}

TEST(ResultScreens, AJourneysScoreTargetRoundHandsItsRewardsOverAndOffersNoRetry)
{
    StartGame();
    Driver driver;
    SaveDataManager::Instance()->SaveLastMatchRewards(std::nullopt);
    auto journey = std::make_shared<JourneysEventConfiguration>();
    journey->EventName = "SkyGarden";
    journey->EventGameType = EventGameType::Journey;
    journey->GamePlayType = GamePlayType::ScoreTarget;
    Global::JourneysConfig round;
    round.GamePlayType = GamePlayType::ScoreTarget;
    round.ScoreTarget = 120;
    round.Rewards = {EventReward(EventCurrencies::XP, 30), EventReward(EventCurrencies::Ticket, 2)};
    // The round has a price for another try, so a hidden retry cannot be put down to a missing
    // price.
    round.ReEntryCost = {Global::EventEntryCost{EventCurrencies::Gem, 5, ""}};
    // Two equal rounds, so the journey is not over when the first one is reached.
    journey->RoundConfigurations = QList<Global::JourneysConfig>{round, round};
    Finish({.mode = journey,
            .type = MatchType::eventOnline,
            .opponent = OpponentType::None,
            .mine = 133,
            .won = true,
            .key = journey->EventID()});
    // Set after Finish(), so the match is created for the first round and the screen opens with
    // that round already counted.
    UserStateUtil::Data()->EventCompletionAmounts.insert(journey->EventID(), 1);
    auto* screen = Spawn<OutroScreenJourney>("OutroScreenJourneys");
    ASSERT_TRUE(RunUntil([&] { return screen->ButtonsShown(); }, 12));
    const QString look = driver.Look();
    EXPECT_TRUE(look.contains("Target reached")) << look;
    EXPECT_TRUE(look.contains("120")) << look;
    EXPECT_FALSE(screen->ReEntryShown());
    // Both rewards of the round are handed to the pending ones, the tickets as well as the
    // experience.
    EXPECT_EQ(Pending(EventCurrencies::XP), 30);
    EXPECT_EQ(Pending(EventCurrencies::Ticket), 2);
    RunSeconds(0.6);
    Shoot(driver, "journey-reached");
}

TEST(ResultScreens, TheRewardsPanelSaysWhyThereIsNothingAndAddsTheVideosGemsOnce)
{
    StartGame();
    Driver driver;
    PopupManager::Instance()->DismissAllPopups();
    // Created without a result screen around it, so the rewards and the circumstances of the match
    // come from the arguments alone.
    auto* panel = Templates::Create<MatchRewards>("MatchRewardsPanel", Stage::At(Layer::Overlay));
    struct Case {
        bool resigned;
        OpponentType opponent;
        MatchType type;
        const char* says;
    };
    // The order of the reasons matters. The first case is also an offline bot match, yet the
    // resignation is named. An offline bot match counts as practice, and the same opponent online
    // gets the general text.
    for (const Case& test : {Case{true, OpponentType::Bot, MatchType::standAloneOffline, "A resigned match"},
                             Case{true, OpponentType::Human, MatchType::standAloneOnline, "A resigned match"},
                             Case{false, OpponentType::Bot, MatchType::standAloneOffline, "Practice matches"},
                             Case{false, OpponentType::Bot, MatchType::standAloneOnline, "No rewards this time"}}) {
        // One panel serves all the cases, so each call has to replace the text of the one before.
        panel->Initialize({}, false, test.resigned, test.opponent, test.type);
        RunFrames(2);
        EXPECT_TRUE(driver.Look().contains(test.says)) << test.says;
    }

    // Two gem rewards: the later one is the base that the video adds to.
    const auto report = Finish({.mode = BotMode({}, {}), .mine = 90, .theirs = 80, .won = true});
    // Of the two gem rewards only the 7 is the base: the video's 10 gems make it 17, and the 4 is
    // not counted in.
    panel->Initialize({EventReward(EventCurrencies::Gem, 4), EventReward(EventCurrencies::Gem, 7)}, false, false,
                      OpponentType::Bot, MatchType::standAloneOnline);
    RunFrames(2);
    const qint64 gems = MoneyManager::Instance()->DiamondWalletData()->GetAmount();
    // The home behind the panel can hold input for a moment (a refresh it runs); a tap that lands then is lost.
    ASSERT_TRUE(RunUntil(
        [&] {
            // Tapped again on each pass until the report says the video was asked for. The flag,
            // not the tap's own result, ends the loop.
            driver.Tap("outro_watch_ad");
            return report->WatchedRewardedAd;
        },
        3));
    const auto watches = SaveDataManager::Instance()->RewardedAdWatches();
    ASSERT_FALSE(watches->isEmpty());
    EXPECT_EQ(watches->last().AdType, RewardedAdType::Pvp);
    // Several taps may have been made, but only one watch is recorded.
    EXPECT_EQ(watches->last().AmountWatched, 1);
    ASSERT_TRUE(RunUntil([&] { return panel->ShownAd(); }, 20));
    RunSeconds(1);
    // The wallet grows by the video's 10 gems alone, since this panel only displays the match
    // rewards it was given.
    EXPECT_EQ(MoneyManager::Instance()->DiamondWalletData()->GetAmount(), gems + 10);
    EXPECT_EQ(panel->CurrencyRewards().value(EventCurrencies::Gem)->AmountText(), "17");
    // The offer is gone after the video, so the gems cannot be claimed twice from the same panel.
    EXPECT_FALSE(driver.Find("outro_watch_ad"));
}

TEST(ResultScreens, TheRewardsPanelIsTitledOnlyWhenItShowsSomething)
{
    StartGame();
    Driver driver;
    PopupManager::Instance()->DismissAllPopups();
    auto* panel = Templates::Create<MatchRewards>("MatchRewardsPanel", Stage::At(Layer::Overlay));
    // Experience alone flies to the level bar and leaves the row empty: no title stands over nothing.
    panel->Initialize({EventReward(EventCurrencies::XP, 30)}, false, false, OpponentType::None, MatchType::eventOnline);
    RunFrames(2);
    EXPECT_FALSE(driver.Look().contains("Your rewards")) << driver.Look().toStdString();
    // The tickets fill the row, so the title shows whether or not the second argument asks for it.
    for (const bool always : {false, true}) {
        panel->Initialize({EventReward(EventCurrencies::XP, 30), EventReward(EventCurrencies::Ticket, 2)}, always,
                          false, OpponentType::None, MatchType::eventOnline);
        RunFrames(2);
        EXPECT_TRUE(driver.Look().contains("Your rewards")) << always;
    }
    // With experience alone the row is empty again, and here the second argument is what keeps the
    // title.
    panel->Initialize({EventReward(EventCurrencies::XP, 30)}, true, false, OpponentType::None, MatchType::eventOnline);
    RunFrames(2);
    EXPECT_TRUE(driver.Look().contains("Your rewards"));
    // With nothing at all, the panel says why under its title.
    panel->Initialize({}, false, false, OpponentType::Bot, MatchType::standAloneOffline);
    RunFrames(2);
    EXPECT_TRUE(driver.Look().contains("Your rewards"));
    EXPECT_TRUE(driver.Look().contains("Practice matches"));
}

TEST(ResultScreens, HomeWaitsForTheInterstitialAndNoLaterAdEventLoadsHomeAgain)
{
    StartGame();
    Driver driver;
    UserStateUtil::Data()->CurrentLevel = 5;
    // Without an interstitial ready, home would load at once, as in the multiplayer test, and
    // there would be no ad to wait for.
    ASSERT_TRUE(RunUntil([] { return Services::Find<AdService>()->IsInterstitialReady(); }, 20));
    Finish({.mode = BotMode({}, {}), .mine = 140, .theirs = 90, .won = true});
    auto* screen = Spawn<OutroScreenMultiplayer>("OutroScreenMultiplayer");
    ASSERT_TRUE(RunUntil([&] { return screen->ButtonsShown(); }, 12));
    RunSeconds(0.6); // the buttons have come in
    int loads = 0;
    // Subscribed only now, so the scene loads of the game's start are not counted.
    Scenes::OnActiveSceneChanged().Subscribe(Owner::Process(), [&] { ++loads; });

    // The interstitial plays: the home button steps aside, and only the ad's end goes home.
    EXPECT_TRUE(driver.Tap("outro_home"));
    EXPECT_TRUE(screen->IsInterstitialFailCatch());
    // The button is hidden while the ad plays, so a second tap cannot ask for home again.
    EXPECT_FALSE(driver.Find("outro_home"));
    RunSeconds(1);
    // A second into the ad nothing has loaded yet; the load must come from the ad's end and not
    // from the tap.
    EXPECT_EQ(loads, 0);
    ASSERT_TRUE(RunUntil([&] { return loads == 1; }, 10));

    // A failure of that interstitial arriving afterwards finds no handler left.
    Economy::AdManager::Instance()->InterstitialFailedShowAction.Raise();
    // Both kinds of failure are raised, because a handler left on either one would load the scene
    // a second time.
    Economy::AdManager::Instance()->InterstitialFailedLoadAction.Raise();
    RunSeconds(1);
    EXPECT_EQ(loads, 1);
}

namespace {

// The second number tells whether the wins saved on the device have already been moved to the
// server: 0 for not yet, 1 for done.
RivalStats Rival(int wins, int migrated)
{
    RivalStats stats;
    stats.Wins = CorvaneApi::StatisticEntry::Create(wins);
    stats.MigratedStatsBlast = CorvaneApi::StatisticEntry::Create(migrated);
    return stats;
}

} // namespace

// Feeds the screen made-up server answers and checks the record it shows and the one it stores for
// the next match.
TEST(ResultScreens, TheHeadToHeadRecordCountsTheMatchMigratesSavedWinsOnceAndTrustsTheServerOnlyFarApart)
{
    struct Case {
        const char* what;
        std::optional<UserVersusInfo> saved;
        RivalStats mine, theirs;
        bool won;
        CompletionType completion;
        int playerWins, opponentWins;
    };
    const auto saved = [](int yours, int theirs) {
        UserVersusInfo info;
        info.YourWins = yours;
        info.TheirWins = theirs;
        return std::optional<UserVersusInfo>(info);
    };
    StartGame();
    // Before migration the device's wins are added: 4 + 2 + 1 for this win = 7, while the opponent
    // stays at the saved 1. Once migrated, the server's 5 + 1 = 6. For the opponent, a server
    // count one away from the saved 5 gives 5 + 1 = 6 and not 7, but one three away is taken over:
    // 8 + 1 = 9.
    const QList<Case> cases = {
        {"a first match, not yet migrated", std::nullopt, Rival(2, 0), Rival(3, 0), true, CompletionType::pointsVictory,
         3, 0},
        {"the device's wins migrated", saved(4, 1), Rival(2, 0), Rival(1, 0), true, CompletionType::pointsVictory, 7,
         1},
        {"the opponent timed out", saved(4, 1), Rival(5, 1), Rival(1, 1), true, CompletionType::serverTimeOut, 6, 1},
        {"the player resigned, one apart", saved(2, 5), Rival(2, 1), Rival(6, 1), false, CompletionType::resignation, 2,
         6},
        {"lost on points, three apart", saved(2, 5), Rival(2, 1), Rival(8, 1), false, CompletionType::pointsVictory, 2,
         9},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Finish({.mode = BotMode({}, {}),
                .opponent = OpponentType::Human,
                .mine = 150,
                .theirs = 120,
                .won = test.won,
                .completion = test.completion});
        // Looked up from the current match, so Finish() has to run first; false asks for the
        // opponent and not the player.
        const auto opponent = LocalProfileManager::Instance()->GetDisplayUserForCurrentMatch(false);
        ASSERT_TRUE(opponent);
        const auto versus = SaveDataManager::Instance()->VersusInfo();
        // The cases share one game, so an earlier case may have stored a record under this name.
        // It is removed first, and a case without saved wins then starts with no entry.
        versus->remove(opponent->FullUsername());
        if (test.saved)
            versus->insert(opponent->FullUsername(), *test.saved);
        SaveDataManager::Instance()->SaveUserVersusInfos(versus);

        auto* screen = Spawn<OutroScreenMultiplayer>("OutroScreenMultiplayer");
        // Called directly, in place of the server's answer. Two lists carry the player's
        // statistics and two the opponent's, and all four must be filled.
        screen->RivalStatsReceived(RivalStatsBundle{{test.mine}, {test.mine}, {test.theirs}, {test.theirs}});
        EXPECT_TRUE(screen->ReceivedAndUpdatedRivalryStats());
        EXPECT_EQ(screen->PlayerWins(), test.playerWins);
        EXPECT_EQ(screen->OpponentWins(), test.opponentWins);
        // What is stored must equal what is shown, because the next match against this opponent
        // starts from the stored wins.
        const UserVersusInfo stored = SaveDataManager::Instance()->VersusInfo()->value(opponent->FullUsername());
        EXPECT_EQ(stored.YourWins, test.playerWins);
        EXPECT_EQ(stored.TheirWins, test.opponentWins);
        EXPECT_TRUE(stored.ShowRematchTile);
        Destroy(screen);
        RunFrames(2);
    }

    // A partial answer changes nothing.
    Finish({.mode = BotMode({}, {}), .opponent = OpponentType::Human, .mine = 150, .theirs = 120, .won = true});
    auto* screen = Spawn<OutroScreenMultiplayer>("OutroScreenMultiplayer");
    // The second list is empty. One missing part is enough for the whole answer to be set aside,
    // even though the other three are filled.
    screen->RivalStatsReceived(RivalStatsBundle{{Rival(1, 1)}, {}, {Rival(1, 1)}, {Rival(1, 1)}});
    EXPECT_FALSE(screen->ReceivedAndUpdatedRivalryStats());
}
