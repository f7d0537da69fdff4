/*
 * Checks when AdManager offers, shows, counts and pays for ads, against a LocalAdService that
 * plays and refills within simulated time. The fixture supplies the manager, the network, the
 * player data and a server whose properties carry the caps. Most rules come together in
 * CanWatchRewardedAd, which weighs the connection, the player's progress, the fill and the saved
 * watch and offer records. Tests on payment either let a video run out or raise the network's
 * callbacks by hand to choose their order. Served caps take effect only after RequestGetSettings
 * has been awaited.
 */
#include "AdsTesting.h"
#include "backend/CommonMethods.h"
#include "drive/Driver.h"
#include "engine/scene/Stage.h"
#include "playerstate/clock/ServerTimeUtil.h"

using namespace AdsTesting;

namespace {

constexpr auto Pvp = RewardedAdType::Pvp;
constexpr auto Leaderboard = RewardedAdType::Leaderboard;
constexpr auto Interstitial = RewardedAdType::Interstitial;
constexpr auto Swap = RewardedAdType::PvpVideoSwap;

TimeSpan Hours(double hours)
{
    return TimeSpan::FromHours(hours);
}

} // namespace

TEST(AdManager, AVideoPaysOnceWhenBothRewardedAndClosedArriveInEitherOrderAndNothingWhenClosedEarly)
{
    Stage::Open(QSize(750, 1334));
    AdsFixture fixture;
    Driver driver;
    int paid = 0;
    // Shared by the parts of this test that add one per payment, so the running total tells how
    // many videos have paid.
    const auto play = [&] { fixture.ads->PlayRewardedVideo("FreeSwap", "None", 1, Pvp, [&] { ++paid; }); };

    play();
    EXPECT_TRUE(fixture.network->IsPlayingRewardedVideo());
    // True as soon as the video starts, before it has been rewarded or closed.
    EXPECT_TRUE(fixture.ads->JustWatchedAd());
    // Half a second past the full length, so that both callbacks have arrived.
    RunSeconds(LocalAdService::RewardedVideoSeconds + 0.5);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(fixture.Data()->GetTrackedStatData("gameplay_watchvideo", "currentValue"), 1);

    // Closed before its end, the video pays nothing, now or later.
    ASSERT_TRUE(RunUntil([&] { return fixture.network->IsRewardedVideoAvailable(); }));
    play();
    RunSeconds(3.5);
    EXPECT_TRUE(driver.Look().contains("Reward in 12 s"));
    if (const QString shots = qEnvironmentVariable("LETTARO_SHOTS"); !shots.isEmpty())
        driver.Shot(shots + "/ad-playing.png");
    EXPECT_TRUE(driver.Tap("ad_close"));
    EXPECT_FALSE(fixture.network->IsPlaying());
    // Runs a whole video's length more, so that a reward still pending from the closed video would
    // show up in the total.
    RunSeconds(LocalAdService::RewardedVideoSeconds);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(fixture.Data()->GetTrackedStatData("gameplay_watchvideo", "currentValue"), 1);

    // A network that reports "closed" before "rewarded" pays once too; "rewarded" alone waits.
    play();
    // Closing early brings only "closed"; the reward is then raised by hand to get the reversed
    // order.
    fixture.network->Close();
    fixture.network->RewardedVideoAdRewarded.Raise("DefaultRewardedVideo");
    EXPECT_EQ(paid, 2);
    // Pays ten instead of one, so the total tells which video paid: it has to stay at 2 until
    // "closed" arrives and then become 12.
    fixture.ads->PlayRewardedVideo("FreeHint", "None", 1, Pvp, [&] { paid += 10; });
    fixture.network->RewardedVideoAdRewarded.Raise("DefaultRewardedVideo");
    EXPECT_EQ(paid, 2);
    fixture.network->RewardedVideoAdClosed.Raise();
    EXPECT_EQ(paid, 12);
}

TEST(AdManager, ASecondInitAfterAReconnectionHearsEachCallbackOnce)
{
    AdsFixture fixture;
    // If this second call subscribed to the network again, the counts below would double: two
    // payments, two closings and four availability changes.
    fixture.ads->Init();
    int paid = 0, closed = 0, availability = 0;
    fixture.ads->InterstitialClosedAction.Subscribe(Owner::Process(), [&] { ++closed; });
    fixture.ads->VideoAvailabilityChanged.Subscribe(Owner::Process(), [&] { ++availability; });
    fixture.ads->PlayRewardedVideo("DoubleGems", "Gem", 10, Pvp, [&] { ++paid; });
    // Long enough for the whole video and then the refill, so both availability changes fall
    // within the wait.
    RunSeconds(LocalAdService::RewardedVideoSeconds + LocalAdService::FillSeconds + 0.5);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(availability, 2); // gone when the video started and back once refilled, each heard once
    // Forced, because the video that has just been watched would otherwise hold an interstitial
    // back.
    ASSERT_TRUE(fixture.ads->ShowInterstitial(InterstitialGameType::Classic, true));
    RunSeconds(LocalAdService::InterstitialSeconds + 0.5);
    EXPECT_EQ(closed, 1);
}

TEST(AdManager, ANewPlayerMayWatchEveryKindAndAnInterstitialNeedsLevelFourAndNoAdFreeTime)
{
    // The argument is the level index, which counts from zero: 2 is the third level, so
    // interstitials are still barred.
    AdsFixture fixture(2);
    // Walks the enum by number, so a kind placed after DailyChallengeHint would not be visited.
    for (int type = 0; type <= int(RewardedAdType::DailyChallengeHint); ++type)
        if (RewardedAdType(type) != Interstitial)
            EXPECT_TRUE(fixture.ads->CanWatchRewardedAd(RewardedAdType(type))) << type;
    EXPECT_FALSE(fixture.ads->CanWatchRewardedAd(Interstitial)); // level index 2
    // Index 3 is level four, the first with interstitials.
    fixture.Data()->CurrentLevel = 3;
    EXPECT_TRUE(fixture.ads->CanWatchRewardedAd(Interstitial));

    // Ad-free time stops interstitials, and only them.
    fixture.Data()->AdFreeEndTime = ServerTimeUtil::GetServerTime().AddSeconds(1);
    // Ad-free time with just one second left is enough to refuse.
    EXPECT_FALSE(fixture.ads->CanWatchRewardedAd(Interstitial));
    EXPECT_FALSE(fixture.ads->ShowInterstitial(InterstitialGameType::Classic, false));
    EXPECT_FALSE(fixture.network->IsPlaying());
    EXPECT_TRUE(fixture.ads->CanWatchRewardedAd(Pvp));
    EXPECT_TRUE(fixture.ads->CanWatchRewardedAd(Leaderboard));
    // Lets that second run out without touching the data, which shows that the end time is
    // compared on each call.
    RunSeconds(2);
    EXPECT_TRUE(fixture.ads->CanWatchRewardedAd(Interstitial));

    // Offline, or before the tutorial is done, nothing is offered.
    fixture.SetOnline(false);
    EXPECT_FALSE(fixture.ads->CanWatchRewardedAd(Pvp));
    fixture.SetOnline(true);
    fixture.Data()->CompletedGameTutorial = false;
    // The connection is back here, so the unfinished tutorial alone causes the refusal.
    EXPECT_FALSE(fixture.ads->CanWatchRewardedAd(Pvp));
    fixture.Data()->CompletedGameTutorial = true;

    // No fill, no video.
    fixture.network->SetFill(false);
    // Fill is checked on its own first; the same lack then also bars a kind that the records would
    // allow.
    EXPECT_FALSE(fixture.ads->AdAvailable());
    EXPECT_FALSE(fixture.ads->CanWatchRewardedAd(Pvp));
}

TEST(AdManager, TheLatestRecordDecidesByItsDaysCountAndItsGap)
{
    AdsFixture fixture;
    // Caps that tell the two gaps apart: 2 hours after a watch, 5 after an offer.
    for (const auto& asset :
         {fixture.ads->PvpAdRewardedVideoSettings(), fixture.ads->LeaderboardRewardedVideoSettings(),
          fixture.ads->InterstitialVideoSettings()})
        asset->SetSettings(std::make_shared<AdSettings>(AdSettings{5, 2, 5}));
    // The caps just set allow five ads a day, with a wait of 2 hours after a watch and 5 after an
    // offer. Ages between 2 and 5 hours therefore reveal which gap was applied.
    const TimeSpan day = TimeSpan::FromDays(1);
    struct Case {
        const char* what;
        QList<RewardedAdUsage> watches;
        QList<RewardedAdUsage> offers;
        RewardedAdType asked;
        bool allowed;
    };
    // Each row leaves one rule to decide. Five interstitials three hours ago are past the 2 hour
    // gap, so only the count refuses. A watch and an offer both three hours old are refused, since
    // the offer's 5 hours win a tie. A watch three hours old with an offer four hours old is
    // allowed: the watch is the later record, and its 2 hours are over.
    const Case cases[] = {
        {"five interstitials today", {Usage(Interstitial, Hours(3), 5)}, {}, Interstitial, false},
        {"five interstitials yesterday", {Usage(Interstitial, day, 5)}, {}, Interstitial, true},
        {"a watch past its gap", {Usage(Pvp, Hours(2.5), 1)}, {}, Pvp, true},
        {"a watch within its gap", {Usage(Pvp, Hours(1.5), 1)}, {}, Pvp, false},
        {"an offer an hour ago after a watch yesterday",
         {Usage(Leaderboard, day, 1)},
         {Usage(Leaderboard, Hours(1), 1)},
         Leaderboard,
         false},
        {"an offer at the time of the watch takes the offer's gap",
         {Usage(Leaderboard, Hours(3), 1)},
         {Usage(Leaderboard, Hours(3), 1)},
         Leaderboard,
         false},
        {"a watch after an older offer takes the watch's gap",
         {Usage(Leaderboard, Hours(3), 1)},
         {Usage(Leaderboard, Hours(4), 1)},
         Leaderboard,
         true},
        {"an interstitial right after any video waits", {Usage(Pvp, Hours(1), 1)}, {}, Interstitial, false},
        {"the video's count is the one compared", {Usage(Pvp, Hours(3), 5)}, {}, Interstitial, false},
        {"other kinds' records do not count for a video", {Usage(Pvp, Hours(1), 5)}, {}, Swap, true},
        {"a swap video counts its own records on the Pvp caps", {Usage(Swap, Hours(1), 1)}, {}, Swap, false},
    };
    for (const Case& test : cases) {
        // Both lists are replaced in each round, even by empty ones, so no record carries over
        // from the case before.
        fixture.SaveData().SaveRewardedAdWatched(std::make_shared<QList<RewardedAdUsage>>(test.watches));
        fixture.SaveData().SaveRewardedAdOffered(std::make_shared<QList<RewardedAdUsage>>(test.offers));
        EXPECT_EQ(fixture.ads->CanWatchRewardedAd(test.asked), test.allowed) << test.what;
    }
}

TEST(AdManager, AnInterstitialIsCountedFromItsRequestAtItsPlacementAndTheNextOneLoads)
{
    AdsFixture fixture;
    RecordedReports& reports = RecordReports();
    // A first launch two hours ago makes today day 0, the day named in the report below.
    fixture.Data()->FirstLaunchDate = ServerTimeUtil::GetServerTime().AddHours(-2);
    int closed = 0;
    fixture.ads->InterstitialClosedAction.Subscribe(Owner::Process(), [&] { ++closed; });
    ASSERT_TRUE(fixture.ads->ShowInterstitial(InterstitialGameType::None, false));
    EXPECT_TRUE(reports.seen.contains("1 ad on day 0"));
    // A game of type None falls to the general placement, whereas a showdown further down has its
    // own.
    EXPECT_EQ(fixture.network->Placement(), "GameOverInterstitial");
    // Counted already, although the ad has only started and has not been closed.
    EXPECT_EQ(fixture.SaveData().TotalAdsWatched(), 1);
    ASSERT_EQ(fixture.SaveData().RewardedAdWatches()->size(), 1);
    EXPECT_EQ(fixture.SaveData().RewardedAdWatches()->first().AmountWatched, 1);
    RunSeconds(LocalAdService::InterstitialSeconds + 0.5);
    EXPECT_EQ(closed, 1);
    ASSERT_TRUE(RunUntil([&] { return fixture.network->IsInterstitialReady(); }));

    // Within the gap only a forced one shows, and it still counts.
    EXPECT_FALSE(fixture.ads->ShowInterstitial(InterstitialGameType::Showdown, false));
    ASSERT_TRUE(fixture.ads->ShowInterstitial(InterstitialGameType::Showdown, true));
    EXPECT_EQ(fixture.network->Placement(), "ShowdownGameOverInterstitial");
    // A forced show skips the gap but not the counting.
    EXPECT_EQ(fixture.SaveData().TotalAdsWatched(), 2);
    // The same record went from 1 to 2; no second one was added for the day.
    EXPECT_EQ(fixture.SaveData().RewardedAdWatches()->first().AmountWatched, 2);
    EXPECT_EQ(reports.seen.count("1 ad on day 0"), 1); // only the day's first

    // A request the network cannot serve lets the waiting screen move on.
    int failed = 0;
    fixture.ads->InterstitialFailedShowAction.Subscribe(Owner::Process(), [&] { ++failed; });
    // The forced ad from above is still playing, so the network cannot serve this one. The call
    // returns true all the same, and the failure arrives through the action, which is what a
    // waiting screen has to listen to.
    EXPECT_TRUE(fixture.ads->ShowInterstitial(InterstitialGameType::Classic, true));
    EXPECT_EQ(failed, 1);
}

TEST(AdManager, TheUsageRuleStartsEachDayAtOneAndKeepsTheLatestLast)
{
    AdsFixture fixture;
    // Yesterday's four start again at 1, today's two become 3, and a kind without a record is
    // added with a count of 1.
    QList<RewardedAdUsage> list{Usage(Pvp, TimeSpan::FromDays(1), 4), Usage(Leaderboard, Hours(1), 2)};
    EXPECT_EQ(AdManager::RecordAdUsage(list, Pvp).AmountWatched, 1); // yesterday's count is gone
    EXPECT_EQ(AdManager::RecordAdUsage(list, Leaderboard).AmountWatched, 3);
    EXPECT_EQ(AdManager::RecordAdUsage(list, Swap).AmountWatched, 1);
    ASSERT_EQ(list.size(), 3);
    // Recorded in the order Pvp, Leaderboard, Swap, so with the latest last Pvp comes first and
    // Swap ends the list.
    EXPECT_EQ(list.at(0).AdType, Pvp);
    EXPECT_EQ(list.at(2).AdType, Swap);

    fixture.SaveData().SaveRewardedAdOffered(
        std::make_shared<QList<RewardedAdUsage>>(QList{Usage(Pvp, Hours(1), 1), Usage(Leaderboard, Hours(2), 1)}));
    // Moves Pvp from an hour ago to now and its count from 1 to 2; the Leaderboard offer, two
    // hours old, becomes the earliest.
    fixture.ads->SaveAdOffered(Pvp);
    const auto offers = fixture.SaveData().RewardedAdOffers();
    ASSERT_EQ(offers->size(), 2);
    EXPECT_EQ(offers->at(0).AdType, Leaderboard); // sorted, earliest first
    EXPECT_EQ(offers->at(1).AdType, Pvp);
    EXPECT_EQ(offers->at(1).AmountWatched, 2);
}

TEST(AdManager, TheServersCapsReplaceTheShippedOnesAndAMissingOneKeepsThem)
{
    AdsFixture fixture;
    // Remembered before the settings arrive, as the caps that a missing key has to leave
    // untouched.
    const int shippedLeaderboardCap = fixture.ads->SettingsOf(Leaderboard).AmountOfAdsPerDay;
    // Serves the interstitial caps alone; there is no key for the leaderboard.
    fixture.server.properties =
        R"([{"key":"InterstitialVideoSettings","value":"{\"AmountOfAdsPerDay\":9,\"TimeBetweenAdViewInHours\":0.5}"}])";
    CommonMethods* common = Corvane::Instance()->Get<CommonMethods>();
    Await(common->RequestGetSettings());
    EXPECT_EQ(fixture.ads->SettingsOf(Interstitial).AmountOfAdsPerDay, 9);
    EXPECT_FLOAT_EQ(fixture.ads->SettingsOf(Interstitial).TimeBetweenAdViewInHours, 0.5f);
    EXPECT_EQ(fixture.ads->SettingsOf(Leaderboard).AmountOfAdsPerDay, shippedLeaderboardCap);
    // Compares addresses, not values: swap videos share the Pvp caps object, so a change to one is
    // a change to the other.
    EXPECT_EQ(&fixture.ads->SettingsOf(Swap), fixture.ads->PvpAdRewardedVideoSettings()->Settings().get());
}

TEST(AdManager, ServedCapsThatEqualAFreshRecordAreTheServedCapsAndAnUnreadableOneKeepsTheShipped)
{
    AdsFixture fixture;
    const AdSettings fresh;
    // Guards the test itself: if the shipped caps equalled a fresh record, the comparison after
    // the settings would pass without anything having been served.
    ASSERT_NE(ToJson(fixture.ads->SettingsOf(Pvp)), ToJson(fresh)) << "the shipped caps differ from a fresh record's";
    const int shippedLeaderboardCap = fixture.ads->SettingsOf(Leaderboard).AmountOfAdsPerDay;
    // The server's caps for videos are what a fresh record holds; its leaderboard caps cannot be read.
    fixture.server.properties =
        R"([{"key":"PvpRewardedVideoSettings","value":"{\"AmountOfAdsPerDay\":5,\"TimeBetweenAdViewInHours\":2,)"
        R"(\"TimeBetweenAdShowsInHours\":2,\"RewardCurrency\":0,\"AmountOfRewardCurrency\":0}"},)"
        R"({"key":"LeaderboardRewardedVideoSettings","value":"{not json"}])";
    Await(Corvane::Instance()->Get<CommonMethods>()->RequestGetSettings());
    // Equality with a default record must not be taken as a sign that nothing was read.
    EXPECT_EQ(ToJson(fixture.ads->SettingsOf(Pvp)), ToJson(fresh)) << "served, though equal to a fresh record";
    // The unreadable value is dropped for its own key only; the video caps in the same answer were
    // still applied.
    EXPECT_EQ(fixture.ads->SettingsOf(Leaderboard).AmountOfAdsPerDay, shippedLeaderboardCap);
}

TEST(AdManager, StartedOfflineTheNetworkWaitsForTheNextSettings)
{
    // The second argument starts the fixture without a connection.
    AdsFixture fixture(3, false);
    RunSeconds(2);
    // Two seconds have passed and still nothing has loaded.
    EXPECT_FALSE(fixture.network->IsRewardedVideoAvailable());
    EXPECT_FALSE(fixture.ads->CanWatchRewardedAd(Pvp));
    fixture.SetOnline(true);
    // The network is brought up by the arrival of the settings, so they have to be requested once
    // the connection is back.
    Await(Corvane::Instance()->Get<CommonMethods>()->RequestGetSettings());
    // Videos and interstitials load separately, so the wait is for both.
    ASSERT_TRUE(RunUntil([&] { return fixture.ads->AdAvailable() && fixture.network->IsInterstitialReady(); }));
    EXPECT_TRUE(fixture.ads->CanWatchRewardedAd(Pvp));
}
