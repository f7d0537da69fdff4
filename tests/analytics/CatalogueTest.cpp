/*
 * Drives the AnalyticsInterface calls, and the managers that lead to them, then checks the names,
 * parameters and order of what was sent. Most tests log in, bring the services up, set the
 * player's record or the current event in Global::Model, trigger an event, and read it from the
 * recorder or from the server's copy. Player data is changed in place through UserStateUtil::Data
 * and then written with WriteDataToDisk. Milestones are told from ordinary events by their "f_"
 * prefix and gather over the whole life of a fixture.
 */
#include "AnalyticsTesting.h"

#include "backend/commerce/CommerceData.h"
#include "economy/rewards/RewardManager.h"
#include "engine/core/Clock.h"
#include "game/modes/records/ShowdownEventConfiguration.h"
#include "game/rules/MatchConfiguration.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/tutorial/TutorialManager.h"

using Global::EventCurrencies;
using Global::EventReward;

namespace {

/// The attribution milestones mirrored to analytics so far.
QStringList Milestones(const AnalyticsFixture& fixture)
{
    // Reads everything recorded since the fixture was made, so a later call repeats the earlier
    // milestones. Tests therefore compare the whole list, which also catches a milestone posted
    // twice.
    QStringList found;
    for (const QString& name : fixture.analytics->Names())
        if (name.startsWith("f_"))
            found.append(name);
    return found;
}

void SetFirstLaunch(TimeSpan ago)
{
    const auto data = UserStateUtil::Data();
    // The record is changed through the shared pointer and then written. Call this after Login,
    // since the milestones that depend on the player's age measure from this date.
    data->FirstLaunchDate = Clock::UtcNow() - ago;
    UserStateUtil::WriteDataToDisk(data);
}

ProductData SpendGems()
{
    CommerceProduct product;
    product.name = "spend_one_gem";
    // The price is one gem, so the amount passed along with this product equals the gems spent: an
    // amount of 16 adds 16 to the total.
    product.prices = {CommercePrice{qint32(CorvaneConfig::CurrencyId::Gem), 1}};
    return ProductData(product);
}

} // namespace

TEST(AnalyticsCatalogue, SwapsCountOnTheDeviceAndPostTheirMilestonesOnce)
{
    AnalyticsFixture fixture;
    fixture.Login();
    fixture.ServicesUp();
    SetFirstLaunch(TimeSpan::FromHours(2));
    // One more paid swap than the milestone needs: the tenth posts it, and the eleventh shows that
    // it is not posted again.
    for (int i = 0; i < 11; ++i)
        AnalyticsInterface::OnUseSwap(true, "AB", false);
    EXPECT_EQ(Milestones(fixture), QStringList{"f_10paidswaps"});

    // Free swaps: the fifth on day zero counts.
    for (int i = 0; i < 5; ++i)
        AnalyticsInterface::OnUseSwap(false, "", false);
    EXPECT_EQ(Milestones(fixture), QStringList({"f_10paidswaps", "f_5freeswapsonday0"}));
    // Videos count as neither paid nor free.
    AnalyticsInterface::OnUseSwap(false, "", true);
    // Together 11 paid, 5 free, 1 video and 33 free swaps make 50. The video swap therefore counts
    // towards the total of used swaps, though it moves neither the paid nor the free count.
    for (int i = 0; i < 33; ++i)
        AnalyticsInterface::OnUseSwap(false, "", false);
    EXPECT_EQ(SaveDataManager::Instance()->UsedSwaps(), 50);
    EXPECT_EQ(Milestones(fixture), QStringList({"f_10paidswaps", "f_5freeswapsonday0", "f_50swaps"}));

    const auto sent = fixture.analytics->Last("SwapUsed");
    ASSERT_TRUE(sent);
    // The first six parameters alone are compared, in the order they were added; whatever follows
    // them is left open here. The values are those of the last swap, a free one without stored
    // tiles.
    EXPECT_EQ(sent->parameters.mid(0, 6), (QStringList{"UsedOnRound=0", "AmountUsed=dealing", "PaidFor=false",
                                                       "StoredTiles=", "RewardedVideo=false", "GemBalance=0"}));
}

TEST(AnalyticsCatalogue, TheFifthFreeSwapAfterTheFirstDayPostsNothing)
{
    AnalyticsFixture fixture;
    fixture.Login();
    fixture.ServicesUp();
    SetFirstLaunch(TimeSpan::FromDays(2));
    // The same five free swaps post their milestone on day zero. Here the first launch is two days
    // back, so reaching the count is not enough.
    for (int i = 0; i < 5; ++i)
        AnalyticsInterface::OnUseSwap(false, "", false);
    EXPECT_TRUE(Milestones(fixture).isEmpty());
}

namespace {

/// Spends 5 gems and then 16, the first launch `sinceFirstLaunch` ago; gives the milestones after each spend.
std::pair<QStringList, QStringList> SpendTwentyOneGems(TimeSpan sinceFirstLaunch)
{
    AnalyticsFixture fixture;
    fixture.Login();
    fixture.ServicesUp();
    SetFirstLaunch(sinceFirstLaunch);
    AnalyticsInterface::OnSpendCurrencyComplete(true, SpendGems(), 5, nullptr, "Shop", "link");
    // Taken between the two spends, so that the caller can tell which of them posted the
    // milestone. The total is 5 at this point and 21 after the second spend.
    const QStringList first = Milestones(fixture);
    AnalyticsInterface::OnSpendCurrencyComplete(true, SpendGems(), 16, nullptr, "Shop", "link");
    EXPECT_EQ(UserStateUtil::Data()->TotalGemsSpent, 21);
    const auto spent = fixture.analytics->Last("OnSpendCurrencyComplete");
    // ASSERT_TRUE cannot stand in a function that returns a value, so the check is an EXPECT and
    // the condition after it keeps a missing event from being dereferenced.
    EXPECT_TRUE(spent);
    if (spent)
        EXPECT_EQ(spent->parameters.mid(0, 5), (QStringList{"Product=spend_one_gem", "Amount=16", "LinkID=link",
                                                            "SpendingCurrency=Gem", "CurrencyAmount=1"}));
    return {first, Milestones(fixture)};
}

} // namespace

TEST(AnalyticsCatalogue, GemsSpentInTheFirstHourPostTheirMilestoneOnTheSpendThatPassesTwenty)
{
    const auto [first, second] = SpendTwentyOneGems(TimeSpan::FromMinutes(10));
    // A total of 5 is not over 20, so the first list is empty; the second spend brings it to 21,
    // still within the first hour.
    EXPECT_TRUE(first.isEmpty());
    EXPECT_EQ(second, QStringList{"f_Spendsover20gemsinfirst60mins"});
}

TEST(AnalyticsCatalogue, GemsSpentAfterTheFirstHourPostNothing)
{
    // The total is again 21, but the first launch lies 90 minutes back, past the hour in which the
    // milestone can be earned.
    EXPECT_EQ(SpendTwentyOneGems(TimeSpan::FromMinutes(90)).second, QStringList());
}

TEST(AnalyticsCatalogue, RewardsUnderOneKeyAddUpAndShardsOfAChestKeepTheirIds)
{
    AnalyticsFixture fixture;
    fixture.Login();
    fixture.ServicesUp();
    auto config = std::make_shared<EventConfigurationBase>();
    config->EventName = "StandardPvpEvent";
    config->EventGameType = EventGameType::Standard;
    // The repeated currencies are deliberate input for the sums: Fern shards 2 + 1 = 3, Moss
    // shards 3, gems 5 + 7 = 12. Fern appears twice with another shard between, so adding up must
    // go by key and not by neighbouring entries.
    const QList<EventReward> rewards = {{EventCurrencies::Shard, 2, "Shard_Fern"}, {EventCurrencies::Gem, 5},
                                        {EventCurrencies::Shard, 3, "Shard_Moss"}, {EventCurrencies::Gem, 7},
                                        {EventCurrencies::Shard, 1, "Shard_Fern"}, {EventCurrencies::CraftingDust, 9}};
    AnalyticsInterface::OnEventRewardsCollected(config, rewards, "", true);
    const auto chest = fixture.LastOnServer("EventRewardsCollected");
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->tracks.value("ShardReceivedShard_Fern"), "3");
    EXPECT_EQ(chest->tracks.value("ShardReceivedShard_Moss"), "3");
    EXPECT_EQ(chest->tracks.value("GemsReceived"), "12");
    // With the last argument true each shard has a key ending in its id, and no common total may
    // appear beside them.
    EXPECT_FALSE(chest->tracks.contains("ShardReceived"));

    // The event's configuration, the report and the match configuration are all made current
    // before the match event is sent, so that its context describes one and the same match.
    Global::Model::getInstance().setCurrentEventConfig(config);
    Global::Model::getInstance().setCurrentMatchReport(std::make_shared<MatchReport>());
    Global::Model::getInstance().setCurrentMatchConfig(std::make_shared<MatchConfiguration>(
        MatchReport(), *config, InterstitialGameType::Classic, "", OpponentType::Human));
    AnalyticsInterface::OnEventGameRewardsCollected(config, rewards, false);
    const auto match = fixture.LastOnServer("EventGameRewardsCollected");
    ASSERT_TRUE(match);
    // The match event uses one key for all shards, so the ids are dropped and the same rewards add
    // up to 2 + 3 + 1 = 6.
    EXPECT_EQ(match->tracks.value("ShardReceived"), "6");
    EXPECT_EQ(match->tracks.value("GemsReceived"), "12");
    EXPECT_EQ(match->tracks.value("EventName"), "StandardPvpEvent");
}

TEST(AnalyticsCatalogue, MatchMilestonesComeInOrderAndOnlyAFoundPlaceInTheTopThreeCounts)
{
    AnalyticsFixture fixture;
    fixture.Login();
    fixture.ServicesUp();
    MatchReport report;
    report.HasDicaro1 = true;
    // The logged-in player's own id makes this a won match; another id would take "Winner" out of
    // the expected list.
    report.WinnerId = Corvane::Instance()->QueueExecutor()->UserId;
    report.RoundData1 = {RoundData{"TRAVELS", 40, 4, 7}, RoundData{"AT", 4, 0, 2}, RoundData{"QUIZ", 300, 1, 4}};
    Global::MagicTracker::DoMagicOnMatchReport(report);
    // Of these places 1 and 3 count, which gives the two "FinishedTop3" entries. The values -1 and
    // 0 stand for no place found, and 4 lies just outside the top three.
    for (const int position : {-1, 0, 1, 3, 4})
        Global::MagicTracker::DoMagicOnClaimLeaderboardReward(position);
    // Day 6 is claimed first and leaves no trace, so the single "Day5" at the end of the list can
    // come from the second call alone.
    Global::MagicTracker::DoMagicOnDailyReward(6);
    Global::MagicTracker::DoMagicOnDailyReward(5);

    QStringList magic;
    for (const ServerEvent& event : fixture.ServerEvents())
        if (event.name == "magic")
            magic.append(event.tracks.value("type_of_magic"));
    // Without a current configuration the board is the classic one: a word of 300 counts, the rest needs the mode.
    EXPECT_EQ(magic, QStringList({"Lettaro", "Seven", "Winner", "PyWord300", "FinishedTop3", "FinishedTop3", "Day5"}));
}

TEST(AnalyticsCatalogue, TheCurrencyTutorialsGrantSendsItsFunnelStepAndItsOwnTutorialStep)
{
    AnalyticsFixture fixture;
    fixture.Login();
    fixture.ServicesUp();
    TutorialManager::Instance()->FinishCurrencyTutorial();
    TutorialManager::Instance()->FinishCurrencyTutorial(); // the gems are granted once, and so are the steps

    QStringList steps;
    // One grant sends two events under the same name and with the same step numbers, 17 and 1;
    // they differ in the step name. Joining the three tracks into one string checks both events
    // and their order at once.
    for (const ServerEvent& event : fixture.ServerEvents())
        if (event.name == "tutorial_step_entered")
            steps.append(event.tracks.value("tutorial_step_1") + " " + event.tracks.value("tutorial_step_2") + " " +
                         event.tracks.value("tutorial_step_name"));
    EXPECT_EQ(steps, QStringList({"17 1 ClaimedStarterCurrency", "17 1 Currency"}));
}

TEST(AnalyticsCatalogue, TheTrackingVariablesDescribeThePlayerAndNeverAskForAMissingRecordsReport)
{
    AnalyticsFixture fixture;
    fixture.Login();
    fixture.ServicesUp();
    Spawn<Global::MagicTracker>(Stage::At(Layer::Managers));
    RunFrames(1);
    const auto data = UserStateUtil::Data();
    data->CurrentLevel = 4;
    data->TotalExp = 950;
    data->CompletedFirstChapterTutorial = true;
    UserStateUtil::WriteDataToDisk(data);

    AnalyticsInterface::OnShuffleButtonClick();
    const auto shuffled = fixture.LastOnServer("ShuffleButtonClicked");
    ASSERT_TRUE(shuffled);
    // The list covers all tracks in their order, so adding, removing or moving a tracking variable
    // needs a change here too. The 950 is the TotalExp set above.
    EXPECT_EQ(shuffled->tracks.values(), (QList<QString>{"1.0", "-1", "5", "950", "-1", "", QString(), "0", "0"}));

    // Qt's comparison treats a null and an empty QString as equal, so the list above cannot tell
    // them apart. This line checks that the value really is null.
    EXPECT_TRUE(shuffled->tracks.value("game_mode").isNull()) << "outside a match the game mode has no value";
}

TEST(AnalyticsCatalogue, AMissingRecordIsReportedOnceWithoutTheReportReportingItself)
{
    AnalyticsFixture fixture;
    // The modules are chosen before the first use of Instance, and Login is left out, so that no
    // user state is ever merged in this test.
    Corvane::SetModules(CorvaneModules::Default()); // no user states: no record
    Corvane::Instance();
    Spawn<Global::MagicTracker>(Stage::At(Layer::Managers));
    RunFrames(1);
    fixture.ServicesUp();
    // One swap beyond the limit makes the device count as experienced. The player has evidently
    // played before, so the missing record is worth a report.
    SaveDataManager::Instance()->SaveUsedSwap(UserStateUtil::ExperiencedDeviceSwaps + 1);

    // Asking for the record sets off the report. The report carries the player's level, which
    // itself comes from the record, so a careless lookup there would report again; the count of
    // exactly 1 guards against that.
    UserStateUtil::Data();
    EXPECT_EQ(fixture.analytics->Names().count("UserStateDefaultSet"), 1);
    const auto server = fixture.LastOnServer("UserStateDefaultSet");
    ASSERT_TRUE(server);
    EXPECT_EQ(server->tracks.value("core_level"), "1");
    // The trace has to name the function that asked for the record, here UserStateUtil::Data.
    EXPECT_TRUE(server->tracks.value("StackTrace").contains("Data"));
}

TEST(AnalyticsCatalogue, AnUnlockedTileIsReportedByItsNameAsAnEquippedOneIs)
{
    AnalyticsFixture fixture;
    fixture.Login();
    fixture.ServicesUp();
    // The tile is named by the reward's third field, "Sunrise", and that text is what the event
    // must carry; the amount of 0 plays no part in what is checked.
    RewardManager::Instance()->AwardSingleTilebackStandard(EventReward(EventCurrencies::TileBack, 0, "Sunrise"), "Test",
                                                           "link", false);
    const auto unlocked = fixture.LastOnServer("TilebackUnlocked");
    ASSERT_TRUE(unlocked);
    EXPECT_EQ(unlocked->tracks.value("TilebackUnlocked"), "Sunrise");
    EXPECT_EQ(unlocked->tracks.value("FromLocation"), "Test");
}

TEST(AnalyticsCatalogue, FixedFormatsAndEventsWithoutAMap)
{
    AnalyticsFixture fixture;
    fixture.Login();
    fixture.ServicesUp();
    // The times are sent as text with one decimal: 12.345 becomes "12.3", 1.04 becomes "1.0", and
    // a plain 0 still reads "0.0".
    AnalyticsInterface::OnStartupSequenceDone(12.345f, 1.04f, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(fixture.analytics->Last("StartupSequenceDone")->parameters.mid(0, 3),
              (QStringList{"TotalTime=12.3", "LoginTime=1.0", "LoadingTime=0.0"}));

    AnalyticsInterface::OnStatsPageOpened(0, "Home", false);
    // An opponent id of 0 sends a single parameter with an empty name and an empty value, recorded
    // as "=". This differs from OpenedFromNotification below, whose parameter list is truly empty.
    EXPECT_EQ(fixture.analytics->Last("StatsPageOpened")->parameters, QStringList{"="});
    AnalyticsInterface::OnStatsPageOpened(42, "Home", true);
    EXPECT_EQ(fixture.analytics->Last("StatsPageOpened")->parameters,
              (QStringList{"OpponentId=42", "FromLocation=Home", "HasRivalry=true"}));
    AnalyticsInterface::OnOpenedFromNotification("");
    EXPECT_TRUE(fixture.analytics->Last("OpenedFromNotification")->parameters.isEmpty());
    // The empty third argument is left out altogether instead of being sent as an empty parameter.
    AnalyticsInterface::OnCarouselBannerClicked(2, "event_a", "");
    EXPECT_EQ(fixture.analytics->Last("BannerClicked")->parameters,
              (QStringList{"BannerPosition=2", "BannerTag=event_a"}));
    // The separator follows every id, the last one included, so two ids give "A - B - " with a
    // trailing dash and space.
    AnalyticsInterface::OnCollectMultipleLeaderboardRewards({"A", "B"}, {}, "l");
    EXPECT_EQ(fixture.analytics->Last("CollectedMultipleLeaderboardRewards")->parameters.mid(0, 3),
              (QStringList{"LinkID=l", "AmountOfLeaderboardsClaimed=2", "ClaimedLeaderboardIds=A - B - "}));
}

namespace {

/// The showdown round that a purchase from the match result screen reports, after a match that ended so.
QString RoundAfterMatch(CompletionType ending, bool playerWon, const QString& location)
{
    AnalyticsFixture fixture;
    fixture.Login();
    auto showdown = std::make_shared<ShowdownEventConfiguration>();
    showdown->EventName = "WeekendShowdown";
    showdown->EventGameType = EventGameType::Ladder;
    // Five rounds with three of them completed leave room for a next one, so the answer can be 3
    // for the round just finished or 4 for the one to come.
    showdown->ShowdownConfigurations = QList<Global::ShowdownConfig>(5);
    const auto data = UserStateUtil::Data();
    data->EventCompletionAmounts.insert(showdown->EventID(), 3);
    UserStateUtil::WriteDataToDisk(data);
    auto report = std::make_shared<MatchReport>();
    report->CompletionType = ending;
    report->WinnerId = playerWon ? Corvane::Instance()->QueueExecutor()->UserId : 1;
    Global::Model::getInstance().setCurrentEventConfig(showdown);
    Global::Model::getInstance().setCurrentMatchReport(report);

    AnalyticsInterface::OnStartPurchase(SpendGems(), 1, location);
    const auto sent = fixture.LastOnServer("OnStartPurchase");
    // The two placeholders keep apart an event sent without a round and an event never sent.
    return sent ? sent->tracks.value("ShowdownRound", "(absent)") : "(no event)";
}

} // namespace

TEST(AnalyticsCatalogue, OnlyAMatchThatEndedCountsAsFinishedForTheResultScreensFlows)
{
    // After a match that ended, the result screen still speaks of the round just won, 3. A
    // declined match did not end, and the shop is not part of the result screen, so both give the
    // next round, 3 + 1 = 4.
    EXPECT_EQ(RoundAfterMatch(CompletionType::pointsVictory, true, "MatchOutro"), "3");
    EXPECT_EQ(RoundAfterMatch(CompletionType::declined, true, "MatchOutro"), "4");
    EXPECT_EQ(RoundAfterMatch(CompletionType::pointsVictory, true, "Shop"), "4");
}

TEST(AnalyticsCatalogue, AGrantFromALootBoxCarriesTheLevelInsteadOfAContext)
{
    AnalyticsFixture fixture;
    fixture.Login();
    fixture.ServicesUp();
    auto showdown = std::make_shared<ShowdownEventConfiguration>();
    showdown->EventName = "WeekendShowdown";
    showdown->EventGameType = EventGameType::Ladder;
    // An event is made current on purpose: the loot box grant must leave it out, while the same
    // call from the shop must include its name.
    Global::Model::getInstance().setCurrentEventConfig(showdown);
    CommerceProduct give;
    give.name = "give_gems";
    give.prices = {CommercePrice{qint32(CorvaneConfig::CurrencyId::Gem), 0}};
    AnalyticsInterface::OnStartGiveCurrency(nullptr, 3, "Lootbox", "l");
    // The whole list is compared, so any event context would fail the check. The null product also
    // leaves no Product parameter behind.
    EXPECT_EQ(fixture.analytics->Last("OnStartGiveCurrency")->parameters,
              (QStringList{"Amount=3", "LinkID=l", "PurchaseFrom=Lootbox", "PlayerLevel=1"}));
    AnalyticsInterface::OnStartGiveCurrency(nullptr, 3, "Shop", "l");
    EXPECT_TRUE(fixture.analytics->Last("OnStartGiveCurrency")->parameters.contains("EventName=WeekendShowdown"));
    // With false as its first argument the call reports a grant, under the name
    // OnGiveCurrencyComplete, instead of a spend.
    AnalyticsInterface::OnSpendCurrencyComplete(false, ProductData(give), 3, nullptr, "Lootbox", "l");
    EXPECT_EQ(fixture.analytics->Last("OnGiveCurrencyComplete")->parameters,
              (QStringList{"Product=give_gems", "Amount=3", "LinkID=l", "GivingCurrency=Coin", "CurrencyAmount=0",
                           "ReceivedAdFreeGems=false", "CurrencyBalance=0", "PurchaseFrom=Lootbox"}));
}
