/*
 * Checks how opponents are picked for the suggestions. ConfigureNewItem compares one statistic of
 * the player with the same one of an opponent and returns an item only when they match; the first
 * test calls it directly with small tables. The second goes through the shared controller: it
 * hands in the player's own statistics, then a list of found users, and reads the finished items.
 */
#include "social/friends/JustForYouController.h"
#include "support/Testing.h"

namespace {

// Builds a found user from pairs of statistic name and value. An empty list gives a user with no
// entries, which stands for an answer that lacks the statistic.
CorvaneApi::UserWithStatEntries Opponent(const QList<std::pair<QString, int>>& values)
{
    CorvaneApi::UserWithStatEntries found;
    found.User = std::make_shared<User>();
    for (const auto& [prefix, value] : values) {
        CorvaneApi::StatisticEntry entry;
        entry.Name = CorvaneApi::StatisticName::Of(prefix, QString());
        entry.Value = value;
        found.StatisticEntries.append(entry);
    }
    return found;
}

} // namespace

TEST(JustForYou, ValuesWithinAQuarterOfThePlayersMatchAndMissingOrZeroValuesNever)
{
    using J = JustForYouController;
    // The bounds are inclusive: against 100 a quarter is 25, so 75 and 125 match and 126 does not.
    // A win streak of 1 is refused although both sides are equal, and 2 is accepted. An unknown
    // label gives no item.
    const struct {
        QString label;
        int mine;
        int theirs;
        bool matches;
    } cases[] = {
        {J::JFY_LABEL_SIMILAR_AVERAGE_GAME_SCORE, 100, 125, true},
        {J::JFY_LABEL_SIMILAR_AVERAGE_GAME_SCORE, 100, 126, false},
        {J::JFY_LABEL_SIMILAR_AVERAGE_GAME_SCORE, 100, 75, true},
        {J::JFY_LABEL_SIMILAR_AVERAGE_GAME_SCORE, 0, 0, false},
        {J::JFY_LABEL_SIMILAR_AVERAGE_GAME_SCORE, 100, 0, false},
        {J::JFY_LABEL_SIMILAR_CURRENT_WIN_STREAK, 1, 1, false},
        {J::JFY_LABEL_SIMILAR_CURRENT_WIN_STREAK, 2, 2, true},
        {"no_such_label", 100, 100, false},
    };
    for (const auto& c : cases) {
        RegularStats mine;
        // Both statistics get the same value, on the opponent's side too, so one table serves
        // whichever of them the label reads.
        mine.AverageGameScore.Value = c.mine;
        mine.Winstreak.Value = c.mine;
        const auto item =
            J::ConfigureNewItem(c.label, Opponent({{"averagegamescore", c.theirs}, {"winstreak", c.theirs}}), mine, {},
                                std::make_shared<DisplayUser>());
        EXPECT_EQ(item.has_value(), c.matches) << c.label.toStdString() << " " << c.mine << " " << c.theirs;
        if (item) {
            EXPECT_EQ(item->Stat(), c.theirs);
            // The difference has no sign: 100 against 75 gives 25, as does 100 against 125.
            EXPECT_EQ(item->Delta(), std::abs(c.mine - c.theirs));
        }
    }
    // An answer that lacks the statistic counts it as 0, which never matches.
    RegularStats mine;
    mine.HighestGameScore.Value = 100;
    EXPECT_FALSE(J::ConfigureNewItem(J::JFY_LABEL_SIMILAR_HIGHEST_GAME_SCORE, Opponent({}), mine, {}, nullptr));
    // The pace compares this week's logins: without a week of the player's own it never matches.
    RegularStats week;
    week.LoginsSuccessful.Value = 5;
    // The empty braces are the player's list of weeks. The opponent's 5 logins have nothing to be
    // compared with until the next call passes a week that also has 5.
    EXPECT_FALSE(J::ConfigureNewItem(J::JFY_LABEL_PLAYS_AT_YOUR_PACE, Opponent({{"logins", 5}}), mine, {}, nullptr));
    EXPECT_TRUE(J::ConfigureNewItem(J::JFY_LABEL_PLAYS_AT_YOUR_PACE, Opponent({{"logins", 5}}), mine, {week}, nullptr));
    EXPECT_EQ(J::LettaroRate(1, 1, 1, 1), 33);
    EXPECT_EQ(J::LettaroRate(5, 0, 0, 0), 0);
}

TEST(JustForYou, EachOpponentIsSuggestedOnceAndEachLabelAtMostOnce)
{
    JustForYouController& suggestions = *JustForYouController::Instance();
    RegularStatsBundle bundle;
    RegularStats mine;
    mine.AverageGameScore.Value = 100;
    mine.HighestGameScore.Value = 200;
    bundle.RegularStats = {mine};
    bundle.RegularStatsOverTime = {mine};
    QList<CorvaneApi::UserWithStatEntries> found;
    // Both opponents match both labels exactly, so the values alone would allow the same opponent
    // or label twice. Only the controller's own bookkeeping can spread them out.
    for (qint64 id : {11, 12}) {
        auto player = Opponent({{"averagegamescore", 100}, {"highestgamescore", 200}});
        player.User->userId = id;
        found.append(player);
    }
    // The player's numbers go in first, because the found users are measured against them.
    suggestions.InitializeRegularStats(bundle);
    suggestions.FindUsersResponse(found);
    const QList<JustForYouItem> items = suggestions.JustForYouItems();
    ASSERT_EQ(items.size(), 2) << "two labels, two opponents";
    EXPECT_NE(items[0].Opponent()->ID, items[1].Opponent()->ID);
    EXPECT_NE(items[0].LabelID(), items[1].LabelID());
    // The ids count from 1 in the order of the list.
    EXPECT_EQ(items[0].ItemID(), "jfy1");
    EXPECT_EQ(items[1].ItemID(), "jfy2");
    EXPECT_NE(items[0].BgNum(), items[1].BgNum());
}
