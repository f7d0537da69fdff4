/*
 * Exercises the statistics requests and the rivalry badge thresholds. The request tests run
 * StatsManager against a fake server and flatten the JSON bodies it received into short strings,
 * so that names, values and the owner and rival ids can be compared in order. The badge test sends
 * no statistics: it imports thresholds into a RivalryBadges table and checks the level, sprite and
 * name derived from a value.
 */
#include "PlayerStateTesting.h"
#include "playerstate/stats/StatsManager.h"

using namespace CorvaneApi;

namespace {

// Turns each entry of a read request into a line such as "weekly 2 owner 7 rival -". A missing or
// non-text rivalId becomes "-"; the other fields are dereferenced directly and must be present.
QStringList Sets(const Posted& posted)
{
    QStringList sets;
    json::ForEachElement(*json::Find(*posted.payload, "entries"), [&](const Json& entry) {
        const Json* rival = json::Find(entry, "rivalId");
        sets.append(Format("{0} {1} owner {2} rival {3}", json::AsText(*json::Find(entry, "aggregation")),
                           json::AsInteger(*json::Find(entry, "aggregationOffset")),
                           json::AsText(*json::Find(entry, "ownerId")),
                           rival && json::IsText(*rival) ? json::AsText(*rival) : QString("-")));
    });
    return sets;
}

// The same flattening for a write request, whose updates carry a name and a value instead of an
// aggregation and its offset.
QStringList Updates(const Posted& posted)
{
    QStringList updates;
    json::ForEachElement(*json::Find(*posted.payload, "statisticUpdates"), [&](const Json& update) {
        const Json* rival = json::Find(update, "rivalId");
        updates.append(Format("{0} {1} owner {2} rival {3}", json::AsText(*json::Find(update, "name")),
                              json::AsInteger(*json::Find(update, "value")),
                              json::AsText(*json::Find(update, "ownerId")),
                              rival && json::IsText(*rival) ? json::AsText(*rival) : QString("-")));
    });
    return updates;
}

} // namespace

TEST(Statistics, TheBundlesAskForAllTimeAndThePeriodInOneRead)
{
    PlayerStateServer server;
    server.Start();
    // Four results are enough for the rival bundle, which asks for four sets; the regular bundle
    // asks for two and accepts the same answer.
    server.server.On(
        "statistic/getStatistics",
        QByteArray(R"({"status":"OK","entries":[{"result":[]},{"result":[]},{"result":[]},{"result":[]}]})"));
    int answered = 0;
    StatsManager::Instance()->GetRegularStatsBundle(7, StatisticAggregationPeriod::Weekly,
                                                    [&](const RegularStatsBundle&) { ++answered; });
    StatsManager::Instance()->GetRivalStatsBundle(7, 9, StatisticAggregationPeriod::Monthly,
                                                  [&](const RivalStatsBundle&) { ++answered; });
    ASSERT_TRUE(RunUntil([&] { return answered == 2; }));
    const auto posts = server.server.PostsTo("statistic/getStatistics");
    ASSERT_EQ(posts.size(), 2);
    EXPECT_EQ(Sets(posts[0]), QStringList({"all_time 0 owner 7 rival -", "weekly 2 owner 7 rival -"}));
    // A rivalry is read from both sides, 7 against 9 and 9 against 7, each for all time and for
    // the month.
    EXPECT_EQ(Sets(posts[1]), QStringList({"all_time 0 owner 7 rival 9", "monthly 3 owner 7 rival 9",
                                           "all_time 0 owner 9 rival 7", "monthly 3 owner 9 rival 7"}));

    server.server.Refuse("statistic/getStatistics", "internal error");
    CapturedLog log;
    StatsManager::Instance()->GetRegularStatsBundle(7, StatisticAggregationPeriod::Weekly,
                                                    [&](const RegularStatsBundle&) { ++answered; });
    ASSERT_TRUE(RunUntil([&] { return log.Contains("[StatsManager]: <color=red>Error retrieving regular stats -"); }));
    // A refused read is logged but never reaches its callback, so the count stays at 2.
    EXPECT_EQ(answered, 2);
}

TEST(Statistics, TransactionsSendOnlyWhatWasSetAndTheRivalryMarkTheReadTests)
{
    PlayerStateServer server;
    server.Start();
    server.server.On("statistic/updateStatistics", QByteArray(R"({"status":"OK"})"));

    auto matchEnd = StatsManager::Instance()->TransactionToUpdateStats<MatchEndStatTransaction>();
    auto& stats = matchEnd.GetStatTransaction();
    // Adding to the unset entry gives 1. Fields left alone do not appear in the request checked
    // below.
    stats.TotalWins = stats.TotalWins + StatisticEntry::Create(1);
    stats.PointsScored = stats.PointsScored + StatisticEntry::Create(312);
    Await(matchEnd.Commit());

    // The 9 becomes rivalId on each update, while the logged-in player, 7, is the owner.
    auto rivalry = StatsManager::Instance()->TransactionToUpdateStats<MatchEndRivalStatTransaction>(9);
    auto& rival = rivalry.GetStatTransaction();
    rival.MigratedStats = rival.MigratedStats + StatisticEntry::Create(1);
    rival.Wins = rival.Wins + StatisticEntry::Create(1);
    Await(rivalry.Commit());

    const auto posts = server.server.PostsTo("statistic/updateStatistics");
    ASSERT_EQ(posts.size(), 2);
    EXPECT_EQ(Updates(posts[0]),
              QStringList({"totalwins:default 1 owner 7 rival -", "pointsscored:default 312 owner 7 rival -"}));
    EXPECT_EQ(Updates(posts[1]),
              QStringList({"migrated_stats_blast:default 1 owner 7 rival 9", "rival_wins:default 1 owner 7 rival 9"}));
    // The statistics screen reads the same mark back.
    EXPECT_EQ(StatisticAttributeUtil::GetStatEntries<RivalStats>().first().Prefix, "migrated_stats_blast");
    EXPECT_EQ(StatisticAttributeUtil::GetStatEntries<WinMigrationRivalStatTransaction>().first().Prefix,
              "migrated_stats_blast");
}

TEST(Statistics, RivalryBadgesClimbTheirThresholds)
{
    BackendServer server;
    RivalryBadges badges = RivalryBadges::Shipped();
    // Thresholds in the order Winaro, Lettaro, Scoraro.
    badges.Import({{1, 5, 10}, {}, {1000}});
    struct Case {
        int value, level, threshold;
        bool maxed;
    };
    // The level is the number of thresholds reached, and CurrentThreshold is the next one. A value
    // of 5 has reached 1 and 5, so it is level 2 with 10 ahead; from 10 on the last threshold
    // stays and the badge is maxed.
    for (const Case& c : {Case{0, 0, 1, false}, Case{5, 2, 10, false}, Case{10, 3, 10, true}, Case{12, 3, 10, true}}) {
        const RivalryBadgeInfo info = badges.GetCurrentRivalryBadgeInfo(RivalryBadgeType::Winaro, c.value);
        EXPECT_EQ(info.CurrentLevel, c.level) << c.value;
        EXPECT_EQ(info.CurrentThreshold, c.threshold) << c.value;
        EXPECT_EQ(info.BadgeMaxed(), c.maxed) << c.value;
        EXPECT_EQ(info.Sprites->RivalryBadgeSmall, Format("badges/winaro_{0}_small", c.level));
        EXPECT_EQ(info.BadgeName, "Winaro");
    }
    const RivalryBadgeInfo none = badges.GetCurrentRivalryBadgeInfo(RivalryBadgeType::Lettaro, 3);
    EXPECT_EQ(none.MaxLevel, -1);
    EXPECT_TRUE(none.BadgeMaxed());
    // 5000 is past the single threshold of 1000, which makes level 1, but only one sprite set is
    // left. The lookup then settles for index 0 instead of reading past the end.
    badges.ScoraroBadgeSprites.resize(1);
    EXPECT_EQ(badges.GetCurrentRivalryBadgeInfo(RivalryBadgeType::Scoraro, 5000).Sprites->RivalryBadgeLarge,
              "badges/scoraro_0_large");

    // With local data in use, an import changes neither the thresholds nor the exported text.
    badges.UseLocalData = true;
    const QString exported = badges.ExportData;
    badges.Import({{2}, {2}, {2}});
    EXPECT_EQ(badges.WinaroBadgeThresholds, QList<int>({1, 5, 10}));
    EXPECT_EQ(badges.ExportData, exported);
}
