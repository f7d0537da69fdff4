/*
 * Covers the tracked stats in the private user record: daily goals, achievements with their
 * levels, and the tables that define them. All tests but the last start from GoalsFixture, which
 * logs in and waits for the goals to be drawn. They then move the clock or edit the live record,
 * and set off validation through a settings answer or by calling ServerTimeOffsetUpdated. The last
 * test serves empty tables instead.
 */
#include "PlayerStateTesting.h"
#include "backend/CommonMethods.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/needs/PlayerStateShell.h"
#include "playerstate/stats/StatsManager.h"
#include "playerstate/userstate/UserStateUtil.h"

namespace {

/// The shell without classic games.
class NoClassicGames : public PlayerStateShell {
public:
    bool HasClassicGames() const override { return false; }
};

/// Logged in, with the daily goals drawn.
struct GoalsFixture {
    GoalsFixture()
    {
        server.Start();
        // Login returns before the goals exist, so the constructor waits for both the merge and a
        // social goal. A test that read the record sooner could find empty goal ids.
        Require(RunUntil([&] { return server.Merged() && !UserStateUtil::Data()->TimedGoalSocial.isEmpty(); }),
                "The daily goals were never drawn");
    }
    StatsManager& Stats() { return *StatsManager::Instance(); }
    std::shared_ptr<MvPrivateUserStateData> Data() { return UserStateUtil::Data(); }
    // Rebuilds the reset date from the three numbers stored with the goal. It carries no time zone
    // kind, so expected dates are converted to Unspecified before comparing. The goal must still
    // be current: a replaced one reads back 0 for its day.
    DateTime ResetDate(const QString& goal)
    {
        const auto data = Data();
        return DateTime(int(data->GetTrackedStatData(goal, "resetYear")),
                        int(data->GetTrackedStatData(goal, "resetMonth")),
                        int(data->GetTrackedStatData(goal, "resetDay")));
    }

    PlayerStateServer server;
};

} // namespace

TEST(TrackedStats, MovingTheClockPastMidnightRenewsBothDailyGoals)
{
    GoalsFixture fixture;
    const QString social = fixture.Data()->TimedGoalSocial;
    const QString gameplay = fixture.Data()->TimedGoalGameplay;
    EXPECT_TRUE(social.startsWith("social_"));
    EXPECT_TRUE(gameplay.startsWith("gameplay_"));
    EXPECT_EQ(fixture.ResetDate(social), TestStartTime.AddDays(1).Date().WithKind(DateTimeKind::Unspecified));
    ASSERT_TRUE(RunUntil([&] { return fixture.server.Writes() >= 2; })); // the goals went to the server as well
    EXPECT_EQ(fixture.server.OnServer<MvPrivateUserStateData>("private_client_read_write_type").TimedGoalSocial,
              social);

    // At midnight the goal is still on; a second later the next settings answer replaces it.
    Clock::Shift(fixture.ResetDate(social) - Clock::UtcNow().WithKind(DateTimeKind::Unspecified));
    CommonMethods* common = Corvane::Instance()->Get<CommonMethods>();
    Await(common->RequestGetSettings());
    EXPECT_EQ(fixture.Data()->TimedGoalSocial, social);
    Clock::Shift(TimeSpan::FromSeconds(1));
    Await(common->RequestGetSettings());
    EXPECT_NE(fixture.Data()->TimedGoalSocial, social);
    EXPECT_NE(fixture.Data()->TimedGoalGameplay, gameplay);
    // The clock is now one second into the day after the start, so a goal drawn here resets at the
    // start of the second day.
    EXPECT_EQ(fixture.ResetDate(fixture.Data()->TimedGoalSocial),
              TestStartTime.AddDays(2).Date().WithKind(DateTimeKind::Unspecified));
    EXPECT_EQ(fixture.Data()->GetTrackedStatData(social, "resetDay"), 0);
}

TEST(TrackedStats, ABrokenGoalDateAndAStatNoLongerDefinedAreRepaired)
{
    GoalsFixture fixture;
    const auto data = fixture.Data();
    const QString social = data->TimedGoalSocial;
    // No month has a day 0, so the stored date cannot be valid and the goal is redrawn although it
    // has not expired.
    data->SetTrackedStatData(social, "resetDay", 0);
    // One stat without a definition and one definition without a stat: validation drops the first
    // and creates the second again.
    data->TrackedStats.insert("achievement_retired", {{"currentValue", 4}});
    data->TrackedStats.remove("achievement_madeswaps");
    UserStateUtil::WriteDataToDisk(data);
    CapturedLog log;
    // Calling the handler directly runs the validation at once, with no settings request in
    // between.
    fixture.Stats().ServerTimeOffsetUpdated();
    EXPECT_TRUE(log.Contains("Validated daily goal, date broken! - " + social));
    EXPECT_NE(fixture.Data()->TimedGoalSocial, social);
    EXPECT_FALSE(fixture.Data()->TrackedStats.contains("achievement_retired"));
    // A new stat starts with lastLevelUpgrade at -1; claiming its first level later sets that to
    // 0.
    EXPECT_EQ(fixture.Data()->TrackedStats.value("achievement_madeswaps"),
              (TrackedStatRecord{{"currentValue", 0}, {"currentLevel", 0}, {"lastLevelUpgrade", -1}}));
}

TEST(TrackedStats, ProgressReportsEachLevelOnceAndCountsWhatCanBeClaimed)
{
    GoalsFixture fixture;
    RecordedReports& reports = RecordReports();
    const auto data = fixture.Data();
    StatsManager& stats = fixture.Stats();
    // "achievement_madeswaps" has levels 25, 100, ...
    data->SetTrackedStatData("achievement_madeswaps", "currentValue", 20);
    // 20 + 5 reaches 25 and is reported as level 1. The next 5 makes 30, which crosses no
    // threshold, so the report is not repeated.
    stats.UpdateTrackedStat("achievement_madeswaps", 5, *data);
    stats.UpdateTrackedStat("achievement_madeswaps", 5, *data);
    EXPECT_EQ(reports.seen, QStringList({"AchievementComplete achievement_madeswaps 1"}));
    EXPECT_EQ(data->GetTrackedStatData("achievement_madeswaps", "currentValue"), 30);
    // Other stats may be claimable too, so this count serves as a baseline for the checks that
    // follow.
    const int claimable = stats.GetClaimableTrackedStatAmount();
    EXPECT_GE(claimable, 1);

    // Claiming raises the level from 0 to 1 but keeps the value at 30, so progress towards 100 is
    // not lost. As 30 is below 100, nothing more can be claimed here and the count drops by one.
    stats.ResetUpgradeTrackedStat("achievement_madeswaps", data, true, true);
    EXPECT_EQ(data->GetTrackedStatData("achievement_madeswaps", "currentLevel"), 1);
    EXPECT_EQ(data->GetTrackedStatData("achievement_madeswaps", "lastLevelUpgrade"), 0);
    EXPECT_EQ(data->GetTrackedStatData("achievement_madeswaps", "currentValue"), 30);
    EXPECT_EQ(stats.GetClaimableTrackedStatAmount(), claimable - 1);
    // 30 - 100 would be -70; the value stops at 0.
    stats.UpdateTrackedStat("achievement_madeswaps", -100, *data);
    EXPECT_EQ(data->GetTrackedStatData("achievement_madeswaps", "currentValue"), 0);

    // After its reset the streak stat holds the record's running streak, 4, not 0.
    data->CurrentWinStreak = 4;
    stats.ResetUpgradeTrackedStat("achievement_winstreak", data, true, false);
    EXPECT_EQ(data->GetTrackedStatData("achievement_winstreak", "currentValue"), 4);

    // A stat with every level claimed is neither reported nor counted again.
    data->SetTrackedStatData("achievement_makefriends", "currentLevel", 4);
    data->SetTrackedStatData("achievement_makefriends", "currentValue", 100);
    const int before = stats.GetClaimableTrackedStatAmount();
    stats.UpdateTrackedStat("achievement_makefriends", 1000, *data);
    EXPECT_EQ(stats.GetClaimableTrackedStatAmount(), before);
    EXPECT_EQ(reports.seen.size(), 1);
}

TEST(TrackedStats, WithoutClassicGamesTheirGoalsAreNeitherDrawnNorCounted)
{
    GoalsFixture fixture;
    // The shell is swapped after login, so the first goals were drawn with the default one; the
    // draws below use this one.
    Services::Provide<PlayerStateShell>(std::make_shared<NoClassicGames>());
    StatsManager& stats = fixture.Stats();
    const auto data = fixture.Data();
    data->SetTrackedStatData("social_playfriends", "currentValue", 50);
    EXPECT_FALSE(StatsManager::IsTrackedStatValidBasedOnClassic("social_playfriends"));
    // A single draw could miss the excluded goals by luck, so the draw is repeated twenty times.
    for (int draw = 0; draw < 20; ++draw) {
        stats.SetNewTimedGoal(TrackedStatType::TimedGoalSocial, data);
        // The list holds friend goals as well as classic ones: both groups are out when there are
        // no classic games.
        EXPECT_FALSE(
            QStringList({"social_invitefriend", "social_winfriends", "social_playfriends", "social_startfriends",
                         "social_startclassic", "social_playclassic", "social_winclassic"})
                .contains(data->TimedGoalSocial))
            << data->TimedGoalSocial;
        RunFrames(1); // a new millisecond, a new draw
    }
    // One set while they were on, and still due, is replaced at the next validation.
    data->TimedGoalSocial = "social_playclassic";
    const DateTime tomorrow = TestStartTime.AddDays(1).Date();
    // A proper date that is still ahead rules out expiry and a broken date as reasons for the
    // replacement.
    data->SetTrackedStatData("social_playclassic", "resetDay", tomorrow.Day());
    data->SetTrackedStatData("social_playclassic", "resetMonth", tomorrow.Month());
    data->SetTrackedStatData("social_playclassic", "resetYear", tomorrow.Year());
    stats.ServerTimeOffsetUpdated();
    EXPECT_TRUE(data->TimedGoalSocial == "social_playinstant" || data->TimedGoalSocial == "social_wininstant")
        << data->TimedGoalSocial;

    CapturedLog log;
    // An achievement cannot be drawn as a timed goal; the call answers with a log line.
    stats.SetNewTimedGoal(TrackedStatType::Achievement, data);
    EXPECT_TRUE(log.Contains("Can't set a timed tracked stat with type 'Achievement'."));
}

TEST(TrackedStats, DescriptionsFillInTheLevelsThreshold)
{
    GoalsFixture fixture;
    const TrackedStatInfo* info = fixture.Stats().GetTrackedStatInfo("achievement_madeswaps");
    ASSERT_NE(info, nullptr);
    // The argument is a zero-based level: with levels 25 and 100, index 1 gives 100.
    EXPECT_EQ(info->GetDescriptionString(1), "Make 100 swaps");
    TrackedStatInfo plain;
    // A description that matches no text is returned as it stands.
    plain.Description = "no_such_text";
    EXPECT_EQ(plain.GetDescriptionString(0), "no_such_text");
}

TEST(TrackedStats, EmptyTablesThatTheServerServesReplaceTheShippedOnes)
{
    PlayerStateServer server;
    // Each value is itself JSON inside a string, hence the escaped quotes.
    server.properties = R"([{"key":"TrackedStatSettings","value":"{}"},
        {"key":"RivalryBadgeSettings","value":"{\"WinaroBadgeThresholds\":[],\"LettaroBadgeThresholds\":[],\"ScoraroBadgeThresholds\":[]}"}])";
    server.Start();
    // The table pointer is part of the wait because it is dereferenced right after.
    Require(RunUntil([&] { return server.Merged() && StatsManager::Instance()->CurrentTrackedStats(); }),
            "The served tables were never read");
    StatsManager& stats = *StatsManager::Instance();
    EXPECT_TRUE(stats.CurrentTrackedStats()->Infos().isEmpty());
    EXPECT_TRUE(stats.GetRivalryBadges().WinaroBadgeThresholds.isEmpty());
    EXPECT_TRUE(stats.GetRivalryBadges().ScoraroBadgeThresholds.isEmpty());
    EXPECT_TRUE(stats.GetRivalryBadges().GetCurrentRivalryBadgeInfo(RivalryBadgeType::Winaro, 3).BadgeMaxed());
}
