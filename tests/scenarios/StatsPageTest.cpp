/*
 * Checks the arithmetic behind the statistics pages by itself, then feeds hand-made answers to
 * both pages, the current one and the older one, in a running game. The page tests start at home,
 * put a slide up through Open and hand it data directly, so no request has to be answered for the
 * numbers to appear. Results are read back as text through StatText and as visible buttons through
 * Shown. Order matters: a page has to be open and given its player before it gets its numbers, and
 * frames have to run before anything drawn is checked.
 */
#include "drive/Driver.h"
#include "playerstate/profile/LocalProfileManager.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "scenarios/AtHome.h"
#include "shell/model/Model.h"
#include "shell/slides/SlidesScript.h"
#include "social/stats/StatsSlide.h"

// The statistics pages, opened directly on the home scene: nothing in the game opens them.

namespace {

using CorvaneApi::StatisticEntry;
using CorvaneApi::StatisticMetadata;

// The init function runs inside the callback handed to Show, so a caller can set the page up
// before this returns. The result is whatever screen is current afterwards, or null when that is
// not a Page, so callers assert on it before use.
template <class Page>
Page* Open(const QString& name, std::function<void(Page&)> init)
{
    SlidesScript::getInstance()->Show(name, SlideType::Stats, SlidesScript::Look::Standard, true,
                                      [init](QQuickItem* item) {
                                          if (auto* page = qobject_cast<Page*>(item))
                                              init(*page);
                                      });
    RunSeconds(1.5);
    return qobject_cast<Page*>(SlidesScript::getInstance()->CurrentScreen());
}

// A folder named in the environment keeps the pictures after the run. The fallback is an argument,
// so TemporaryFolder runs at each call, even when the variable is set.
QString Shots()
{
    return qEnvironmentVariable("LETTARO_SHOTS", TemporaryFolder());
}

// Being below the page is part of the condition, so an item of the same name elsewhere in the
// scene does not count. False means either hidden or not found: a misspelt name also satisfies an
// EXPECT_FALSE.
bool Shown(QQuickItem* page, const QString& name)
{
    Driver driver;
    QQuickItem* item = driver.Find(name);
    return item && page->isAncestorOf(item) && item->isVisible();
}

// Only these three numbers differ between periods and players; the score and the Lettaro count are
// the same in each entry.
RivalStats Rival(int migrated, int wins, int average)
{
    RivalStats stats;
    stats.MigratedStatsBlast = StatisticEntry::Create(migrated);
    stats.Wins = StatisticEntry::Create(wins);
    stats.AverageGameScore = StatisticEntry::Create(average);
    stats.TotalScore = StatisticEntry::Create(900);
    stats.LettaroAchieved = StatisticEntry::Create(2);
    return stats;
}

} // namespace

TEST(StatsPage, TheRulesOfItsNumbers)
{
    using namespace StatsPage;
    // With no games at all the pie is split in half instead of dividing by zero.
    EXPECT_FLOAT_EQ(PieChartTargets(0, 0).win, 0.5F);
    EXPECT_FLOAT_EQ(PieChartTargets(4, 4).loss, 0.5F);
    EXPECT_FLOAT_EQ(PieChartTargets(3, 1).win, 0.75F);
    EXPECT_FLOAT_EQ(PieChartTargets(3, 1).loss, 0.25F);
    // The first number is divided by the sum of the other three: 1 / (4 + 2 + 2) is 12.5%. A sum
    // of zero gives a plain "0%" without a decimal.
    EXPECT_EQ(TopBonusRate(1, 4, 2, 2), "12.5%");
    EXPECT_EQ(TopBonusRate(3, 0, 0, 0), "0%");

    // The oldest period first; a list of one repeats it.
    EXPECT_EQ(GraphPoints({70}, 3), (QList<QPointF>{{0, 70}, {1, 70}, {2, 70}}));
    // The input is newest first. Three points take the newest three values, 50, 40 and 30, and
    // turn them round; the 20 is dropped.
    EXPECT_EQ(GraphPoints({50, 40, 30, 20}, 3), (QList<QPointF>{{0, 30}, {1, 40}, {2, 50}}));
    // With too few values the newest one fills the remaining places on the right.
    EXPECT_EQ(GraphPoints({50, 40}, 4), (QList<QPointF>{{0, 40}, {1, 50}, {2, 50}, {3, 50}}));
    // The second number is the height of the range, not its top: 300 - 200 + 2 * 80 = 260.
    EXPECT_EQ(GraphRange({200, 300}), QPointF(120, 260)); // margin 80 below 200 and above 300
    // Raising the lower edge from -30 to 0 leaves the height at 30 - 20 + 2 * 50 = 110.
    EXPECT_EQ(GraphRange({20, 30}), QPointF(0, 110));     // margin 50, never below 0

    // No word at all puts a dash on each tile, while a short word leaves its spare tiles blank.
    EXPECT_EQ(BestWordLetters("", 3), (QStringList{"-", "-", "-"}));
    EXPECT_EQ(BestWordLetters("fox", 4), (QStringList{"F", "O", "X", ""}));
    EXPECT_EQ(BestWordLetters("marvellous", 3), (QStringList{"M", "A", "R"})) << "a word longer than the tiles";
    // Another player's level may lie past our level table.
    EXPECT_GE(ExperienceFill(10, 100000), 0.0);
    EXPECT_LE(ExperienceFill(10, -5), 1.0);
    // The null flag outweighs the value: the 99 must not come through.
    StatisticEntry absent;
    absent.Null = true;
    absent.Value = 99;
    EXPECT_EQ(ValueOf(absent), 0);
}

TEST(StatsPage, AnotherPlayersPageShowsTheirNumbersAndTheRivalryOnceBothAnswersAreIn)
{
    ASSERT_TRUE(StartAtHome());
    Global::Model::getInstance().classicGamesAvailability.HasClassicGames = true;
    Global::Model::getInstance().blastSettings.IsBlast = false;

    // Three wins to one on this device, before the server counted them.
    DisplayUser maya;
    maya.ID = 4242;
    maya.username = "maya_r";
    maya.displayName = "<b>Maya</b>";
    maya.tag = "0042";
    auto versus = SaveDataManager::Instance()->VersusInfo();
    UserVersusInfo past;
    past.UserID = 4242;
    past.YourWins = 3;
    past.TheirWins = 1;
    versus->insert(maya.FullUsername(), past);
    SaveDataManager::Instance()->SaveUserVersusInfos(versus);
    // Their numbers, with entries missing and a level past the level table.
    RegularStats theirs;
    // Levels are stored from zero and shown from one, so this one reads 5001 on the page.
    theirs.Level = StatisticEntry::Create(5000);
    theirs.TotalWins = StatisticEntry::Create(3);
    theirs.TotalLosses = StatisticEntry::Create(1);
    theirs.LettarosAchieved = StatisticEntry::Create(2);
    theirs.LeaderboardMatchesPlayed = StatisticEntry::Create(4);
    theirs.Winstreak.Null = true;
    auto word = std::make_shared<StatisticMetadata>();
    word->insert("word_submitted", "quizzed");
    theirs.BestWord = StatisticEntry::Create(64, word);
    const RegularStatsBundle regular{{theirs}, {theirs}};

    // Until both answers are in, the page waits behind its loading panel.
    bool waitedForTheRivalry = false;
    auto* page = Open<StatsSlide>(StatsSlide::STATS_FILE, [&](StatsSlide& slide) {
        slide.Init(maya, "Test");
        slide.InitializeRegularStats(regular);
        waitedForTheRivalry = !slide.ReadyToDisplay();
    });
    ASSERT_NE(page, nullptr);
    // The flag starts false, so this also proves that the init function ran.
    EXPECT_TRUE(waitedForTheRivalry);
    EXPECT_TRUE(Shown(page, "statsFollow"));
    EXPECT_FALSE(Shown(page, "statsUnfollow"));
    EXPECT_TRUE(Shown(page, "statsChallenge")) << "no match with them runs";
    EXPECT_FALSE(Shown(page, "statsYourMove"));
    // The server has answered meanwhile with its own numbers; ours stand in for a player who has played.
    page->InitializeRegularStats(regular);

    // The server counted five wins of ours (two off: replaced) and two of theirs (one off: kept). Their list of
    // periods is shorter than ours.
    RivalStatsBundle rivalry;
    rivalry.YourRivalStats = {Rival(1, 5, 140)};
    rivalry.TheirRivalStats = {Rival(1, 2, 120)};
    // Newest period first, as GraphPoints expects.
    rivalry.YourRivalStatsOverTime = {Rival(1, 5, 140), Rival(1, 4, 130), Rival(1, 3, 125), Rival(1, 2, 90)};
    rivalry.TheirRivalStatsOverTime = {Rival(1, 2, 120)};
    page->InitializeRivalStats(rivalry);
    RunSeconds(1);
    ASSERT_TRUE(page->ReadyToDisplay());

    EXPECT_EQ(page->StatText("wins"), "3");
    EXPECT_EQ(page->StatText("winStreak"), "0") << "a missing entry is 0";
    // 2 Lettaros over 3 wins + 1 loss + 4 leaderboard matches.
    EXPECT_EQ(page->StatText("topBonusRate"), "25.0%");
    EXPECT_EQ(page->StatText("bestWordScore"), "64");
    EXPECT_EQ(page->CachedBestWord(), "quizzed");
    EXPECT_EQ(page->StatText("level"), "5001");
    EXPECT_EQ(page->StatText("rivalWinsYou"), "5");
    EXPECT_EQ(page->StatText("rivalWinsThem"), "1");
    EXPECT_EQ(page->StatText("rivalGraphThem"), "120");
    EXPECT_EQ(SaveDataManager::Instance()->VersusInfo()->value(maya.FullUsername()).YourWins, 5)
        << "the record is saved";
    QQuickItem* pie = page->findChild<QQuickItem*>("pie");
    ASSERT_NE(pie, nullptr);
    // The pie uses their overall record, 3 / (3 + 1), not the rivalry's five to one.
    EXPECT_DOUBLE_EQ(pie->property("win").toDouble(), 0.75);
    EXPECT_DOUBLE_EQ(pie->property("loss").toDouble(), 0.25);
    // Our badges count our wins in the merged record, so the server's five and not the saved
    // three.
    EXPECT_EQ(page->StatText("winaroProgress").section('/', 0, 0), "5");
    Driver driver;
    ASSERT_TRUE(driver.Shot(Shots() + "/stats-page.png"));
    for (QQuickItem* item : page->findChildren<QQuickItem*>())
        if (item->property("contentHeight").isValid())
            item->setProperty("contentY", item->property("contentHeight").toDouble() - item->height());
    RunFrames(2);
    ASSERT_TRUE(driver.Shot(Shots() + "/stats-page-rivalry.png"));

    // Their badges: their wins from the record.
    page->ToggleBadges(false);
    RunSeconds(0.5);
    EXPECT_FALSE(page->DisplayingYourBadges());
    EXPECT_EQ(page->StatText("winaroProgress").section('/', 0, 0), "1");
    SlidesScript::getInstance()->GoBack();
    RunSeconds(1);
}

// Without a rival the regular numbers alone make the page ready; no rivalry answer is given here.
TEST(StatsPage, ThePlayersOwnPageHasNoRivalryAndNoFollowButtons)
{
    ASSERT_TRUE(StartAtHome());
    Global::Model::getInstance().classicGamesAvailability.HasClassicGames = true;
    Global::Model::getInstance().blastSettings.IsBlast = false;
    const auto me = LocalProfileManager::GetLocalDisplayUser();
    ASSERT_NE(me, nullptr);
    auto* page = Open<StatsSlide>(StatsSlide::STATS_FILE, [me](StatsSlide& slide) { slide.Init(*me, "Test"); });
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->LocalPlayer());
    RegularStats mine;
    mine.TotalWins = StatisticEntry::Create(2);
    mine.TotalLosses = StatisticEntry::Create(2);
    page->InitializeRegularStats({{mine}, {mine}});
    RunSeconds(1);
    EXPECT_TRUE(page->ReadyToDisplay());
    for (const char* button : {"statsFollow", "statsUnfollow", "statsChallenge", "statsAccept", "statsYourMove",
                               "statsTheirMove", "statsBadgesYours"})
        EXPECT_FALSE(Shown(page, button)) << button;
    // Four games without a Lettaro give "0.0%", unlike the "0%" of no games.
    EXPECT_EQ(page->StatText("topBonusRate"), "0.0%");
    Driver driver;
    ASSERT_TRUE(driver.Shot(Shots() + "/stats-own.png"));
}

TEST(StatsPage, TheOlderPageReadsAFlatMapAndOwnsUpToAnAnswerThatNeverCame)
{
    ASSERT_TRUE(StartAtHome());
    DisplayUser ana;
    ana.ID = 77;
    ana.username = "ana";
    ana.displayName = "Ana";
    auto* page = Open<StatsSlideLegacy>("StatsSlideLegacy", [ana](StatsSlideLegacy& slide) { slide.Init(ana); });
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Shown(page, "legacyFollow"));
    // The timeout is started by hand, and the wait below runs just past its six seconds.
    page->StartRoutine(page->TimeOutSequence());
    RunSeconds(6.5);
    QQuickItem* error = page->findChild<QQuickItem*>("statsError");
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->isVisible()) << "six seconds without an answer";

    const StatsSlideLegacy::StatsMap data{{"level", 4},           {"xp", 10},
                                          {"totalwins", 1},       {"totallosses", 3},
                                          {"dicarosachieved", 2}, {"showdownmatchesplayed", 6}};
    const StatsSlideLegacy::MetaMap meta{{"bestword", {{"word_submitted", "jam"}}}};
    // The answer comes after the error is already up, and the page still has to accept it.
    page->_statsReceivedCallback.Raise(&data, &meta);
    RunSeconds(0.5);
    EXPECT_TRUE(page->ReceivedValidCallback());
    EXPECT_EQ(page->StatText("totallosses"), "3");
    EXPECT_EQ(page->StatText("showdownmatchesplayed"), "6");
    // A key missing from the map reads as 0.
    EXPECT_EQ(page->StatText("soloeventscompleted"), "0");
    // This page leaves showdown matches out: 2 / (1 + 3) is 50.0%, where counting the six would
    // give 20.0%.
    EXPECT_EQ(page->StatText("topBonusRate"), "50.0%");
    Driver driver;
    ASSERT_TRUE(driver.Shot(Shots() + "/stats-legacy.png"));
}
