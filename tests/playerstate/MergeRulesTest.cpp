/*
 * Fixes the rules by which the device's and the server's copies of a player's record become one.
 * The small rules for dates, versions, hints and stats come first, then whole private and public
 * records go through MergePrivate and MergePublic, with the device's copy as the first argument. A
 * filled record is then merged with a new one in both directions, which shows from which side each
 * member can come. The last test uses a small record type to show what happens to a member that
 * has no rule.
 */
#include "playerstate/userstate/MemberMerge.h"
#include "playerstate/userstate/UserStateMerge.h"
#include "support/Testing.h"

using namespace UserStateMerge;

namespace {

// Gives a new object on each call, so two dates of the same day are equal in value but differ as
// pointers. The date checks rely on this to tell which side was chosen.
std::shared_ptr<SerializableDateTime> On(int day)
{
    return std::make_shared<SerializableDateTime>(DateTime(2024, 5, day));
}

// The three reset members together form the date that decides between two copies of a goal. Only
// the day varies here, so Goal(4, 1, 3) is later than Goal(6, 0, 2).
TrackedStatRecord Goal(qint64 value, qint64 level, int day)
{
    return {{"currentValue", value}, {"currentLevel", level}, {"lastLevelUpgrade", -1},
            {"resetDay", day},       {"resetMonth", 5},       {"resetYear", 2024}};
}

} // namespace

TEST(MergeRules, DatesAndVersionsTakeTheLaterOne)
{
    const auto empty = std::make_shared<SerializableDateTime>();
    const auto local = On(3);
    const auto server = On(2);
    // These comparisons are between pointers: BestDate hands back one of its two arguments, not a
    // copy.
    EXPECT_EQ(BestDate(local, nullptr), local);
    EXPECT_EQ(BestDate(local, server), local);
    EXPECT_EQ(BestDate(server, local), local);
    const auto same = On(2);
    EXPECT_EQ(BestDate(same, server), server); // equal: the server's
    EXPECT_EQ(BestDate(local, empty), local);
    // A date object without a date counts as no date, so the answer is null and not the empty
    // object.
    EXPECT_EQ(BestDate(nullptr, empty), nullptr);
    EXPECT_EQ(BestDate(empty, server), server);

    // Parts compare as numbers, since as text "1.10.0" would sort before "1.9.3".
    EXPECT_EQ(HigherVersion("1.10.0", "1.9.3"), "1.10.0");
    // A version with an extra part is the higher one, even when that part is zero.
    EXPECT_EQ(HigherVersion("1.9", "1.9.0"), "1.9.0");
    EXPECT_EQ(HigherVersion("", "2.0"), "2.0");
    EXPECT_EQ(HigherVersion("2.0", ""), "2.0");
    // Text that is no version does not lose to a readable one when it comes from the device.
    EXPECT_EQ(HigherVersion("beta", "2.0"), "beta");
}

TEST(MergeRules, HintsAndTrackedStatsKeepTheFurtherProgress)
{
    // The two members are settled separately: the device's value 2 stays beside the server's
    // higher level 3.
    EXPECT_EQ(MergeHint({{"currentValue", 2}, {"currentLevel", 1}}, {{"currentValue", 7}, {"currentLevel", 3}}),
              (HandyHintRecord{{"currentValue", 2}, {"currentLevel", 3}}));
    // A level of -1 on the device overrides the server's progress, and the value becomes -1 with
    // it.
    EXPECT_EQ(MergeHint({{"currentValue", 2}, {"currentLevel", -1}}, {{"currentValue", 7}, {"currentLevel", 3}}),
              (HandyHintRecord{{"currentValue", -1}, {"currentLevel", -1}}));
    // A member that one side lacks comes from the other, here the value 7.
    EXPECT_EQ(MergeHint({{"currentLevel", 1}}, {{"currentValue", 7}, {"currentLevel", 0}}),
              (HandyHintRecord{{"currentLevel", 1}, {"currentValue", 7}}));

    // With the same reset date each member takes its larger number: value 6 from the server, level
    // 1 from the device.
    EXPECT_EQ(MergeTrackedStat(Goal(4, 1, 2), Goal(6, 0, 2)), Goal(6, 1, 2));
    // With different dates the later goal wins whole, even with a lower value. Mixing the two
    // would carry progress from an old period into the new one.
    EXPECT_EQ(MergeTrackedStat(Goal(4, 1, 3), Goal(6, 0, 2)), Goal(4, 1, 3));
    EXPECT_EQ(MergeTrackedStat(Goal(4, 1, 2), Goal(6, 0, 3)), Goal(6, 0, 3));
    // An achievement has no reset date, so its members are compared one by one, and a member known
    // to one side only, such as "extra", is kept.
    const TrackedStatRecord achievement{{"currentValue", 9}, {"currentLevel", 0}, {"extra", 4}};
    EXPECT_EQ(MergeTrackedStat(achievement, {{"currentValue", 5}, {"currentLevel", 2}, {"lastLevelUpgrade", 1}}),
              (TrackedStatRecord{{"currentValue", 9}, {"currentLevel", 2}, {"lastLevelUpgrade", 1}, {"extra", 4}}));
}

// Gives the two sides different values for many members at once, so that each check below shows
// which side or which mixture its rule chose.
TEST(MergeRules, EachFieldFollowsItsSide)
{
    MvPrivateUserStateData local;
    MvPrivateUserStateData server;
    local.TileAlbumOrderAndData = {AlbumData{"TileBack_A", 1, false}};
    server.TileAlbumOrderAndData = {AlbumData{"TileBack_B", 1, false}};
    local.PlayerLocale = LocaleUtil::LOCALE::de;
    // The counters start equal, so the tie decides the whole daily challenge group; raising the
    // device's to 5 later turns the choice round.
    local.DailyChallengeEditCounter = 4;
    local.DailyChallengeStreak = 7;
    server.DailyChallengeEditCounter = 4;
    server.DailyChallengeStreak = 2;
    server.DailyChallengeResetDate = On(2);
    local.ReceiveJFYChallenges = false;
    server.ReceiveJFYChallenges = true;
    local.FirstLaunchDate = DateTime(2024, 1, 1);
    server.FirstLaunchDate = DateTime(2024, 2, 1);
    local.LastUpdateNotesSeen = "";
    server.LastUpdateNotesSeen = "1.4";
    local.UnlockableUnlockDates.insert("TileBack_A", On(1));
    server.UnlockableUnlockDates.insert("TileBack_A", On(9));
    local.EventRoundsPlayed.insert("j", {1, 2});
    server.EventRoundsPlayed.insert("j", {1, 2});
    server.EventRoundsPlayed.insert("k", {1});
    local.EventRoundRewarded.insert("j", {1, 3});
    server.EventRoundRewarded.insert("j", {3, 2});
    local.EventOpponents.insert("j", {{1, "Ann"}});
    server.EventOpponents.insert("j", {{1, "Bo"}, {2, "Cy"}});
    local.ResignationDates = {SerializableDateTime(DateTime(2024, 5, 1, 9)),
                              SerializableDateTime(DateTime(2024, 5, 2))};
    server.ResignationDates = {SerializableDateTime(DateTime(2024, 5, 1, 9)), SerializableDateTime()};
    local.GenericTileBuckets = {TileBucket{"TileBack_A", TileBucketType::Rare, nullptr}};
    // TileBack_A is in both lists with different types, which shows whose bucket is kept for a
    // shared ID.
    server.GenericTileBuckets = {TileBucket{"TileBack_A", TileBucketType::Epic, nullptr},
                                 TileBucket{"TileBack_C", TileBucketType::CommonA, nullptr}};
    // Both sides hold card_1: the device has the older stack but has bought it, and the server has
    // the later one with a new price.
    CardStackData stack{On(1), "card_1", 3, 50, CorvaneConfig::CurrencyId::Gem, true};
    CardStackData newer{On(4), "card_1", 5, 80, CorvaneConfig::CurrencyId::Dust, false};
    local.CardStacks = {stack};
    server.CardStacks = {newer, CardStackData{On(4), "card_2", 1, 10, CorvaneConfig::CurrencyId::Gem, false}};

    const auto r = MergePrivate(local, server);
    EXPECT_EQ(r->TileAlbumOrderAndData[0].UnlockableID, "TileBack_B"); // equal lengths: the server's
    EXPECT_EQ(r->PlayerLocale, LocaleUtil::LOCALE::de);
    EXPECT_EQ(r->DailyChallengeStreak, 2); // equal counters: the server's group
    EXPECT_EQ(r->DailyChallengeResetDate, server.DailyChallengeResetDate);
    // The device's false stands against the server's true.
    EXPECT_FALSE(r->ReceiveJFYChallenges);
    EXPECT_EQ(r->FirstLaunchDate, DateTime(2024, 2, 1)); // the later first launch, as the rule has it
    // The device has no version noted, so the server's is taken.
    EXPECT_EQ(r->LastUpdateNotesSeen, "1.4");
    // The unlock date stays that of day 1, so a later date from the server does not replace it.
    EXPECT_EQ(r->UnlockableUnlockDates.value("TileBack_A"), local.UnlockableUnlockDates.value("TileBack_A"));
    EXPECT_EQ(r->EventRoundsPlayed, (OrderedMap<QString, QList<int>>{{"j", {1, 2}}, {"k", {1}}}));
    // The lists are joined without repeats, the device's rounds first: {1, 3} and {3, 2} give {1,
    // 3, 2}.
    EXPECT_EQ(r->EventRoundRewarded.value("j"), QList<int>({1, 3, 2}));
    // For round 1 the device's opponent stays, and round 2, which only the server knows, is added.
    EXPECT_EQ(r->EventOpponents.value("j"), (OrderedMap<int, QString>{{1, "Ann"}, {2, "Cy"}}));
    ASSERT_EQ(r->ResignationDates.size(), 2); // the shared instant once, the empty one left out
    ASSERT_EQ(r->GenericTileBuckets.size(), 2);
    // The device's bucket wins for the shared ID, and TileBack_C is added to make two.
    EXPECT_EQ(r->GenericTileBuckets[0].BucketType, TileBucketType::Rare);
    ASSERT_EQ(r->CardStacks.size(), 2);
    // A purchase is not lost: the flag comes from the device although the price and currency are
    // the server's.
    EXPECT_TRUE(r->CardStacks[0].Purchased);
    EXPECT_EQ(r->CardStacks[0].PurchaseCost, 80);
    EXPECT_EQ(r->CardStacks[0].PurchaseCurrency, CorvaneConfig::CurrencyId::Dust);

    local.DailyChallengeEditCounter = 5;
    // The device's counter is now 5 against 4, so its streak of 7 is taken.
    EXPECT_EQ(MergePrivate(local, server)->DailyChallengeStreak, 7);
    local.TileAlbumOrderAndData.append(AlbumData{"TileBack_D", 1, false});
    // The device's two albums now outnumber the server's one. The longer list is taken whole,
    // since joining them would give three.
    EXPECT_EQ(MergePrivate(local, server)->TileAlbumOrderAndData.size(), 2);
}

// Covers members whose result depends on other members. A timed goal is chosen by the reset date
// of the stat that it names, and the chosen preferences receive the merged locale and challenge
// setting.
TEST(MergeRules, TimedGoalsAndPreferencesReadWhatWasMerged)
{
    MvPrivateUserStateData local;
    MvPrivateUserStateData server;
    local.TimedGoalSocial = "social_playfriends";
    server.TimedGoalSocial = "social_winclassic";
    local.TrackedStats.insert("social_playfriends", Goal(0, 0, 3));
    server.TrackedStats.insert("social_winclassic", Goal(0, 0, 2));
    // Modified decides which preferences are kept: 5 beats 3, so the server's are used.
    local.Preferences->Modified = 3;
    server.Preferences->Modified = 5;
    local.PlayerLocale = LocaleUtil::LOCALE::sv;
    local.ReceiveJFYChallenges = false;

    const auto r = MergePrivate(local, server);
    EXPECT_EQ(r->TimedGoalSocial, "social_playfriends");
    // The merged record shares this object with the server's record and does not copy it. The
    // values that the merge writes into it are therefore seen through both.
    EXPECT_EQ(r->Preferences, server.Preferences);
    // The locale comes from the device's record, although the preferences themselves came from the
    // server.
    EXPECT_EQ(r->Preferences->PlayerLocale, LocaleUtil::LOCALE::sv);
    EXPECT_FALSE(r->Preferences->ReceiveJFYChallenges);
    EXPECT_TRUE(r->Preferences->MergedPlayerLocale);

    server.TrackedStats.insert("social_winclassic", Goal(0, 0, 3));
    EXPECT_EQ(MergePrivate(local, server)->TimedGoalSocial, "social_winclassic"); // equal dates: the server's
}

TEST(MergeRules, ThePublicRecordTakesTheServersChoicesOnlyWhereTheDeviceHasNone)
{
    MvPublicUserStateData local;
    MvPublicUserStateData server;
    server.CurrentTileback = "TileBack_Diploma";
    server.ChatPermissionLevel = 2;
    server.IsPlayable = false;
    const auto merged = MergePublic(local, server);
    EXPECT_EQ(merged->CurrentTileback, "TileBack_Diploma");
    EXPECT_EQ(merged->ChatPermissionLevel, 2);
    // IsPlayable does not follow the server: its false is ignored and the device's default of true
    // stays.
    EXPECT_TRUE(merged->IsPlayable);
    local.CurrentTileback = "TileBack_Gold";
    // Zero is a real choice, because an unset level is -1. A rule that tested for zero would
    // wrongly take the server's 2.
    local.ChatPermissionLevel = 0;
    EXPECT_EQ(MergePublic(local, server)->CurrentTileback, "TileBack_Gold");
    EXPECT_EQ(MergePublic(local, server)->ChatPermissionLevel, 0);
}

namespace {

/// A record with every member away from its default.
MvPrivateUserStateData Filled()
{
    MvPrivateUserStateData d;
    d.TileAlbumOrderAndData = {AlbumData{"TileBack_A", 3, true}};
    d.Lootboxes.insert("box_gold", 2);
    d.TutorialMigrationPhase = 2;
    d.TilesMigrationPhase = 1;
    d.CompletedGameTutorial = d.CompletedCurrencyTutorial = d.CompletedFirstChapterTutorial = true;
    d.ClaimedTutorialGems = d.ClaimedTutorialTickets = d.ClaimedStarterCoinsNew = true;
    d.ClaimedFirstTileback = d.ClaimedFirstCardPack = d.SelectedLanguageFirstTime = d.ResettingTutorial = true;
    d.HandyHints.insert("hint_swap", {{"currentValue", 2}, {"currentLevel", 1}});
    d.DailyRewardLastClaimDate = On(2);
    d.DailyRewardNextClaimDate = On(3);
    d.DailyRewardStreak = 4;
    d.TotalExp = 900;
    d.CurrentLevel = 12;
    d.CurrentExp = 40;
    d.LastLevelCashedOut = 11;
    d.GenericTileBuckets = {TileBucket{"TileBack_B", TileBucketType::Epic, nullptr}};
    d.CardStacks = {CardStackData{On(1), "card_1", 3, 50, CorvaneConfig::CurrencyId::Gem, true}};
    d.CardStackResetDate = On(4);
    d.CardStacksManualRefreshAmount = 2;
    d.PurchasedStarterPack = d.ShownRepurchaseAdFree = d.ReceivedAdFreeViaGemPack = d.PurchasedAdFree = true;
    d.AdFreeEndTime = DateTime(2024, 6, 1);
    d.TimedGoalSocial = "social_playfriends";
    d.TimedGoalGameplay = "gameplay_words";
    d.PvPChestValue = 30;
    d.PvPChestLevel = 2;
    d.PvPChestResetDate = On(5);
    d.DailyChallengeStreak = 6;
    d.DailyChallengeOldStreak = 3;
    d.DailyChallengeRePurchaseCount = 1;
    d.DailyChallengeEditCounter = 9;
    d.DailyChallengeLastCompletedDate = On(6);
    d.DailyChallengeResetDate = On(7);
    // False, because a new record starts with true.
    d.ReceiveJFYChallenges = false;
    d.JustForYouSnoozeEnd = On(8);
    d.ConsecutiveJFYRejections = 2;
    d.Unlockables.insert("TileBack_A", true);
    d.Shards.insert("TileBack_B", 5);
    d.UnlockableUnlockDates.insert("TileBack_A", On(1));
    d.EventMatchesWon = 7;
    d.TotalClassicGamesPlayed = 8;
    d.CurrentWinStreak = 3;
    d.UniqueFriendsMade = {"42"};
    d.PlayerLocale = LocaleUtil::LOCALE::sv;
    d.RecentPvPScoresBlast.insert("classic", {120, 140});
    // The goal named above needs its stat here, since the choice between timed goals reads the
    // stat's reset date.
    d.TrackedStats.insert("social_playfriends", Goal(2, 0, 9));
    d.LastUpdateNotesSeen = "1.4";
    d.FirstLaunchDate = DateTime(2024, 1, 1);
    d.AttributionEvents = {"first_win"};
    d.AttributionMigrated = true;
    d.SeasonalBundlesRedeemed = {"winter"};
    // Each filled record gets preferences of its own, because a merge may write into the object
    // that it keeps.
    d.Preferences = std::make_shared<LocalPreferences>();
    d.Preferences->MuteSound = true;
    d.Preferences->Modified = 4;
    // A merge sets MergedPlayerLocale itself. With the flags already true, the merge has none left
    // to turn on, and the preferences can still match the fixture's text.
    d.Preferences->MergedJFYChallenges = d.Preferences->MergedPlayerLocale = true;
    d.TotalGemsSpent = 300;
    d.TotalGamesPlayed = 25;
    d.TotalTimesVisitedRewardsTab = 6;
    d.HighestPlayedGameVersion = "1.2.3";
    d.PvpVideosWatchedToday = 2;
    d.SwapVideosResetDate = On(9);
    d.GemsPurchased = 500;
    d.MadePaidSwapOnDayZero = d.ChangedNameFromGuest = true;
    d.CompleteEvents = {"journey_1"};
    d.EventCompletionAmounts.insert("journey_1", 2);
    d.EventCompletionTimes.insert("journey_1", DateTime(2024, 5, 2));
    d.EventRoundCompletion.insert("journey_1", true);
    d.EventRoundRewarded.insert("journey_1", {1});
    d.EventRoundsPlayed.insert("journey_1", {1, 2});
    d.EventOpponents.insert("journey_1", {{1, "Ann"}});
    d.EventRoundScores.insert("journey_1", {{1, {10, 20}}});
    d.JourneyCompletions.insert("journey_1", 1);
    d.JourneyNeverEndingOrder.insert("journey_9", {2, 0, 1});
    d.JourneysSeenTooltip = {"journey_1"};
    d.ResignationDates = {SerializableDateTime(DateTime(2024, 5, 1, 9))};
    d.ReturnGiftDate = DateTime(2024, 5, 9);
    return d;
}

} // namespace

// Every member, both ways: a full record against a new one keeps each member that its rule takes from that side.
// A member added to the record without a rule, or to this fixture, shows here.
TEST(MergeRules, EveryMemberOfAFullRecordSurvivesAMergeWithANewOneFromTheSideItsRuleReads)
{
    using namespace MemberMerge;
    // Looks for listed members without a rule and prints their names when there are any.
    EXPECT_TRUE(PrivateMembersWithoutRule().isEmpty()) << PrivateMembersWithoutRule().join(", ").toStdString();
    EXPECT_TRUE(PublicMembersWithoutRule().isEmpty()) << PublicMembersWithoutRule().join(", ").toStdString();

    // For these the device's value is dropped: the merge of a full device with a new server gives
    // the blank value.
    const QSet<QString> serverOnly{"_lootBoxes", "_tilesMigrationPhase", "_journeyCompletions",
                                   "_journeyNeverEndingOrder"};
    // For these the server's value is dropped in the same way. A member in neither set must
    // survive from both sides.
    const QSet<QString> deviceOnly{"_receiveJFYChallenges", "_justForYouSnoozeEnd"};
    // The expected text comes from a separate call to Filled, so nothing that a merge writes into
    // its own input can change it.
    const JsonValue full = AsJson(Filled());
    const JsonValue blank = AsJson(MvPrivateUserStateData{});
    const JsonValue fromDevice = AsJson(*MergePrivate(Filled(), MvPrivateUserStateData{}));
    const JsonValue fromServer = AsJson(*MergePrivate(MvPrivateUserStateData{}, Filled()));
    for (const QString& name : MemberNames<MvPrivateUserStateData>()) {
        // A member left at its default would pass both checks below whatever its rule did, so the
        // fixture is tested first.
        ASSERT_NE(MemberText(full, name), MemberText(blank, name)) << "the fixture leaves " << name.toStdString();
        EXPECT_EQ(MemberText(fromDevice, name), MemberText(serverOnly.contains(name) ? blank : full, name))
            << name.toStdString() << " from the device";
        EXPECT_EQ(MemberText(fromServer, name), MemberText(deviceOnly.contains(name) ? blank : full, name))
            << name.toStdString() << " from the server";
    }

    MvPublicUserStateData chosen;
    chosen.CurrentTileback = "TileBack_Gold";
    chosen.ChatPermissionLevel = 2;
    chosen.IsPlayable = false;
    EXPECT_EQ(AsJson(*MergePublic(chosen, {})).Dump(), AsJson(chosen).Dump());
    // The server's tile back and chat level arrive, but its false for IsPlayable does not, so the
    // expected record has true.
    EXPECT_EQ(AsJson(*MergePublic({}, chosen)).Dump(), AsJson(MvPublicUserStateData{"TileBack_Gold", 2, true}).Dump());
}

namespace {

// The smallest record that the merge can walk: Members lists both fields by name, and the test
// gives a rule to just one of them.
struct TwoMembers {
    int counted = 0;
    QString forgotten;
    void Members(JsonMembers& member)
    {
        member("counted", counted);
        member("forgotten", forgotten);
    }
};

} // namespace

// A member that its record lists but no rule names is a fault, and it keeps what either side holds.
TEST(MergeRules, AMemberWithoutARuleIsAFaultAndKeepsItsValue)
{
    using namespace MemberMerge;
    // Adding is a rule that neither side could satisfy alone, so a result of 3 from 1 and 2 proves
    // that the rule saw both values.
    const MemberRules<TwoMembers> rules{Rule("counted", &TwoMembers::counted, [](int a, int b) { return a + b; })};
    EXPECT_EQ(WithoutRule(rules), QList<QString>{"forgotten"});
    // Must be in place before the merges, which raise the faults that it collects.
    ExpectedFaults faults;
    // When both sides hold something and no rule decides, the device's value is kept.
    EXPECT_EQ(Merge(TwoMembers{1, "device"}, TwoMembers{2, "server"}, rules)->forgotten, "device");
    const auto merged = Merge(TwoMembers{1, {}}, TwoMembers{2, "server"}, rules); // the device holds the default
    EXPECT_EQ(merged->forgotten, "server");
    EXPECT_EQ(merged->counted, 3);
    // One fault for each of the two merges, not one for the whole run.
    ASSERT_EQ(faults.seen.size(), 2);
    EXPECT_TRUE(faults.seen[0].contains("forgotten"));
}
