#include "month/Month.h"
#include "app/Game.h"
#include "support/Testing.h"

// A short month on a new profile, by taps and autoplay alone: the first days of play already enter every kind of
// event, move the ladders, climbs and journeys on, and receive every kind of reward. The full month, which also
// finishes every kind of event and meets every box of the catalogue, is `lettaro-month`.

TEST(Month, TheFirstDaysOfPlayReachEveryKindOfEventAndReward)
{
    Game::Start(Options{.profile = TemporaryFolder()}, {750, 1334});
    Month::Plan plan;
    plan.days = 3;
    // Four quick matches a day bring the levels that unlock the daily challenge and Blitz within these days, though
    // most are lost against bots of the player's own strength; with fewer the run is shorter but may never reach
    // them. Under the sanitizers it takes a few minutes.
    plan.matchesPerDay = 4;
    plan.eventMatchesPerDay = 1;
    plan.climbMatchesPerDay = 1;
    plan.seed = 7;
    Month::Player player(plan);
    ASSERT_TRUE(player.PlayTheMonth()) << player.Failure().toStdString() << "\n" << player.Report().toStdString();
    EXPECT_EQ(player.Missing(false), QStringList()) << player.Report().toStdString();
    EXPECT_EQ(player.figures().stuck, 0) << player.Report().toStdString();
    // The player wins rounds of the events that go on by wins, and the day's challenge is played to its end.
    EXPECT_FALSE(player.figures().won.isEmpty()) << player.Report().toStdString();
    EXPECT_TRUE(player.figures().finished.contains("DailyChallenge")) << player.Report().toStdString();
    // Far from a complete collection.
    ASSERT_FALSE(player.figures().days.isEmpty());
    EXPECT_LT(player.figures().days.last().tiles * 4, player.figures().tilesInCatalogue);
}
