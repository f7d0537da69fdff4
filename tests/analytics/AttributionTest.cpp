/*
 * Checks which attribution events go out, how often, and what stops them. The once-per-player
 * events rest on markers kept in the private user state, or moved there from old preferences, so
 * the tests prepare the device before Login and then count what reaches the two recorders. A
 * milestone also shows up in analytics under "f_" and its name without spaces, which is how the
 * time tests at the end recognise it.
 */
#include "AnalyticsTesting.h"

#include "backend/CommonMethods.h"
#include "engine/core/Clock.h"
#include "engine/core/Preferences.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"

namespace {

QString TokenOf(const QString& name)
{
    // The lookup gives null for a name that is not in the list. The placeholder lets a test
    // compare strings without a null check, and makes a misspelled name show up as "(unknown)".
    const AttributionEvent* found = AttributionManager::EventForName(name);
    return found ? found->EventCode_GooglePlay : "(unknown)";
}

int Count(const QStringList& list, const QString& item)
{
    return int(list.count(item));
}

} // namespace

TEST(Attribution, EveryNameTheGamePostsIsInTheShippedList)
{
    for (const QString name : {"FirstLaunch",
                               "Reached Level 5",
                               "1 ad on day 0",
                               "1 ad on day 1",
                               "15 ads in total watched",
                               "10 paid swaps",
                               "50 swaps",
                               "5 free swaps on day 0",
                               "50 free swaps day 0 ",
                               "5 leaderboard entries with tickets",
                               "Spends over 20 gems in first 60 mins",
                               "Plays over 5 games in first hour",
                               "Gets one Lettaro in 5 games played",
                               "Visit reward tab 5 times in 24 hours",
                               "Played 15 mins day 0",
                               "40 mins on day 0",
                               "ad clicked",
                               "Watched a rewarded video",
                               "Played journey event",
                               "Collected leaderboard rewards",
                               "AddFriend",
                               "Added 5 friends",
                               "ShopOpened",
                               "app open",
                               "purchase"})
        EXPECT_NE(TokenOf(name), "(unknown)") << name;
    EXPECT_EQ(TokenOf("50 free swaps day 0"), "(unknown)"); // the trailing space is part of the name
}

TEST(Attribution, AOncePerPlayerEventIsSentOnceAndStaysMarkedAcrossARestart)
{
    AnalyticsFixture fixture;
    fixture.Login();
    fixture.ServicesUp();
    AttributionManager::PostUniqueEvent(QString("Played 15 mins day 0"));
    AttributionManager::PostUniqueEvent(QString("Played 15 mins day 0"));
    // Two posts must give one entry in both services: the first post sets the marker, and the
    // second finds it. Comparing by token ignores other entries, such as the one from the
    // service's start.
    EXPECT_EQ(Count(fixture.attribution->tracked, TokenOf("Played 15 mins day 0")), 1);
    EXPECT_EQ(Count(fixture.analytics->Names(), "f_Played15minsday0"), 1);

    // What the next run reads from the device still holds the marker.
    const auto stored = MvPrivateUserStatePersistedData().Get();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->AttributionEvents.contains("Attribution_Played 15 mins day 0"));
}

TEST(Attribution, AMarkerFromTheLastRunOrTheOldPreferencesKeepsTheEventFromGoingAgain)
{
    AnalyticsFixture fixture;
    MvPrivateUserStateData lastRun;
    lastRun.CurrentLevel = 3;
    lastRun.CompletedGameTutorial = true;
    lastRun.AttributionEvents = {"Attribution_FirstLaunch"};
    // Both records must be on the device before Login, because that is when the player state
    // starts and takes them up as the last run's data.
    PlayerStateServer::KeepOnDevice(lastRun);
    PlayerStateServer::KeepOnDevice(MvPublicUserStateData());
    Preferences::SetInt("Attribution_10 paid swaps", 1);
    Preferences::SetInt("Attribution_ShopOpened", 1); // not a once-per-player event: not moved
    fixture.Login();
    fixture.ServicesUp();
    AttributionManager::Instance();
    SettingsPersistedData& settings = Corvane::Instance()->Get<CommonMethods>()->SettingsData();
    // Writing the settings back unchanged is enough to notify the listener. The manager has to
    // exist by then, which is why Instance is called first; the migration is checked right after.
    settings.Set(settings.Get()); // the first settings since it listens

    EXPECT_TRUE(UserStateUtil::Data()->AttributionMigrated);
    EXPECT_FALSE(Preferences::HasKey("Attribution_10 paid swaps"));
    EXPECT_TRUE(Preferences::HasKey("Attribution_ShopOpened"));
    // The first name is held back by the marker in the stored record, the second by the one moved
    // from the preferences. Both paths have to work for the list to stay empty.
    AttributionManager::PostUniqueEvent(QString("FirstLaunch"));
    AttributionManager::PostUniqueEvent(QString("10 paid swaps"));
    EXPECT_TRUE(fixture.attribution->events.isEmpty());

    // This call keeps no marker, so ShopOpened goes out both times, even with its old preference
    // still set. The unknown name adds nothing, which leaves two events from three calls.
    AttributionManager::PostEventToAttributionAndSocial("ShopOpened");
    AttributionManager::PostEventToAttributionAndSocial("ShopOpened");
    AttributionManager::PostEventToAttributionAndSocial("no such event");
    EXPECT_EQ(fixture.attribution->events.size(), 2);
    EXPECT_EQ(fixture.attribution->tracked.count(TokenOf("ShopOpened")), 2);
}

namespace {

/// Counts a long frame from 800 s on, and gives the attribution milestones mirrored to analytics.
QStringList CountPastBothThresholds(int daysSinceFirstLaunch)
{
    AnalyticsFixture fixture;
    fixture.Login();
    fixture.ServicesUp();
    const auto data = UserStateUtil::Data();
    data->FirstLaunchDate = Clock::UtcNow() - TimeSpan::FromDays(daysSinceFirstLaunch);
    UserStateUtil::WriteDataToDisk(data);
    AttributionManager::Instance();
    SaveDataManager& saved = *SaveDataManager::Instance();
    // The method adds to the time already counted, so the difference brings the total to 800 s
    // whatever the login has used up.
    saved.UpdateTimeSpentInApp(800 - saved.TimeSpentInApp());

    // One long frame crosses both 900 s and 2400 s.
    Clock::SetTimeScale(100'000);
    // At this scale 16 ms of real time become 1600 s, which takes the count from 800 to 2400. The
    // scale goes back to 1 straight after, so that the later frames are short ones.
    RunFrames(1);
    Clock::SetTimeScale(1);
    const float counted = saved.TimeSpentInApp();
    EXPECT_GE(counted, 2400);
    RunFrames(3);
    EXPECT_EQ(saved.TimeSpentInApp(), counted) << "nothing is counted past 40 minutes";

    QStringList mirrored;
    for (const QString& name : fixture.analytics->Names())
        if (name.startsWith("f_"))
            mirrored.append(name);
    return mirrored;
}

} // namespace

TEST(Attribution, TimeInTheAppOnTheFirstDayPostsBothMilestonesInOneFrame)
{
    // The order is part of the check: when one frame passes both limits, the 40-minute milestone
    // is posted before the 15-minute one.
    EXPECT_EQ(CountPastBothThresholds(0), QStringList({"f_40minsonday0", "f_Played15minsday0"}));
}

TEST(Attribution, TimeInTheAppAfterTheFirstDayPostsNothing)
{
    // The same time is counted, but with a first launch two days back neither day-zero milestone
    // applies.
    EXPECT_EQ(CountPastBothThresholds(2), QStringList());
}
