/*
 * Follows logged analytics events to their two destinations: the game server, read back through
 * the fixture as track variables, and the analytics service, read back as recorded "name=value"
 * texts. Most tests log in, bring the services up, log through AnalyticsInterface and then compare
 * the two copies, which differ on purpose in length, value format and hook variables. The order of
 * these steps matters: an event logged before the services are up reaches the server at once, but
 * the service only later. The remaining tests cover services that stay unavailable, a hook that
 * throws, a missing backend and the form of link ids.
 */
#include "AnalyticsTesting.h"

#include "engine/core/Faults.h"

namespace {

// The names a running MagicTracker adds to the server's copy of an event. List equality goes
// position by position, so a variable that is added, dropped or moved breaks the comparison.
const QStringList TrackingVariables = {"magic_track_ver",
                                       "tutorial_level",
                                       "core_level",
                                       "progression",
                                       "skill",
                                       "location",
                                       "game_mode",
                                       "primary_currency_balance",
                                       "secondary_currency_balance"};

// Each value equals the index in its name, so a text such as "P24=24" shows both which parameter
// came through and that it kept its own value. A count of 0 gives empty data.
AnalyticsData Numbered(int count)
{
    AnalyticsData data;
    for (int i = 0; i < count; ++i)
        data.Add(Format("P{0}", i), i);
    return data;
}

} // namespace

TEST(AnalyticsDispatch, TheServerGetsEveryParameterAndTheServiceTheFirstTwentyFive)
{
    AnalyticsFixture fixture;
    fixture.Login();
    fixture.ServicesUp();
    // One count above the service's limit and one exactly on it. With 30, P25 to P29 reach the
    // server alone; with 25 nothing is cut, so both rounds end at P24.
    for (const int count : {30, 25}) {
        // The count is part of the name (Wide30, Wide25), so the second round can't pass by
        // finding the first round's event.
        const QString name = Format("Wide{0}", count);
        AnalyticsInterface::LogEvent(name, Numbered(count));
        const auto server = fixture.LastOnServer(name);
        ASSERT_TRUE(server);
        EXPECT_EQ(server->tracks.keys(), Numbered(count).keys());
        const RecordingAnalytics::Sent* sent = fixture.analytics->Last(name);
        ASSERT_TRUE(sent);
        // An assertion that leaves the test, because first() and last() need a list that isn't
        // empty.
        ASSERT_EQ(sent->parameters.size(), 25);
        EXPECT_EQ(sent->parameters.first(), "P0=0");
        EXPECT_EQ(sent->parameters.last(), "P24=24");
    }
}

TEST(AnalyticsDispatch, EachKindOfValueReachesBothCopiesInItsOwnForm)
{
    AnalyticsFixture fixture;
    fixture.Login();
    fixture.ServicesUp();
    // The count of 9,000,000,000 is above the 32-bit maximum of 2,147,483,647, so it arrives whole
    // only if 64 bits are kept. 0.25 and 1.5 are exact in binary, which leaves no rounding in
    // their texts. The time span is 1 day, 2 hours, 3 minutes and 4 seconds, written as
    // 1.02:03:04.
    AnalyticsInterface::LogEvent("Kinds", AnalyticsData()
                                              .Add("Flag", true)
                                              .Add("Ratio", 0.25)
                                              .Add("Count", qint64(9'000'000'000))
                                              .Add("Share", 1.5f)
                                              .Add("Wait", TimeSpan(1, 2, 3, 4))
                                              .Add("Kind", OpponentType::Bot)
                                              .Add("Tagline", QString()) // a missing text
                                              .Add("Flag", false));      // the first value stays
    const auto server = fixture.LastOnServer("Kinds");
    ASSERT_TRUE(server);
    EXPECT_EQ(server->tracks.value("Flag"), "True");
    EXPECT_EQ(server->tracks.value("Ratio"), "0.25");
    EXPECT_EQ(server->tracks.value("Count"), "9000000000");
    EXPECT_EQ(server->tracks.value("Share"), "1.5");
    EXPECT_EQ(server->tracks.value("Wait"), "1.02:03:04");
    EXPECT_EQ(server->tracks.value("Kind"), "Bot");
    // A missing text is sent as an empty value; the parameter itself isn't dropped.
    EXPECT_EQ(server->tracks.value("Tagline"), "");
    // The service's forms differ from the server's in two places: booleans are lower case, and a
    // double gets a D suffix that the float 1.5 doesn't get. Comparing the whole list also shows
    // that the second Flag left no extra entry.
    EXPECT_EQ(fixture.analytics->Last("Kinds")->parameters,
              (QStringList{"Flag=true", "Ratio=0.25D", "Count=9000000000", "Share=1.5", "Wait=1.02:03:04", "Kind=Bot",
                           "Tagline="}));
}

TEST(AnalyticsDispatch, WithoutParametersOrWithAnEmptyMapTheHookStillRuns)
{
    AnalyticsFixture fixture;
    fixture.Login();
    fixture.ServicesUp();
    // The tracker supplies the variables expected below. It gets a frame to start before the first
    // event is logged.
    Spawn<Global::MagicTracker>(Stage::At(Layer::Managers));
    RunFrames(1);

    AnalyticsInterface::LogEvent("NoMap");
    AnalyticsInterface::LogEvent("EmptyMap", AnalyticsData());
    for (const QString name : {"NoMap", "EmptyMap"}) {
        const auto server = fixture.LastOnServer(name);
        ASSERT_TRUE(server) << name;
        EXPECT_EQ(server->tracks.keys(), TrackingVariables) << name;
    }
    // Logging without a map leaves one parameter with an empty name and value at the service,
    // while an empty map leaves none. The tracker's variables show up in neither, as they go to
    // the server's copy only.
    EXPECT_EQ(fixture.analytics->Last("NoMap")->parameters, QStringList{"="});
    EXPECT_TRUE(fixture.analytics->Last("EmptyMap")->parameters.isEmpty());
}

TEST(AnalyticsDispatch, AnEventLoggedBeforeTheServicesArriveOnceTheyAre)
{
    AnalyticsFixture fixture;
    fixture.Login();
    AnalyticsInterface::OnTabOpened("Shop");
    // Only the service's copy waits; the server already has the event at this point.
    EXPECT_TRUE(fixture.analytics->events.isEmpty());
    EXPECT_TRUE(fixture.LastOnServer("ShopTabOpened"));

    fixture.ServicesUp();
    // The whole list of names is compared, so the held event must be delivered exactly once and
    // with nothing beside it.
    ASSERT_EQ(fixture.analytics->Names(), QStringList{"ShopTabOpened"});
    EXPECT_EQ(fixture.analytics->events.first().parameters, QStringList{"PlayerLevel=1"});
}

TEST(AnalyticsDispatch, WithTheServicesNeverAvailableTheServerStillGetsTheEvents)
{
    // With this status ServicesUp doesn't make the service available, so the service's copy must
    // never be delivered.
    AnalyticsFixture fixture(DependencyStatus::UnavailableMissing);
    fixture.Login();
    fixture.ServicesUp();
    Corvane::Instance()->Get<EventMethods>()->SetBatchEventSendIntervalSeconds(-1);
    AnalyticsInterface::OnPageOpened("Stats");
    // This test reads the posts themselves, so it also covers the event queue's way to the server.
    ASSERT_TRUE(
        RunUntil([&] { return !fixture.state.server.PostsTo("game/common/registerCustomEventBatch").isEmpty(); }));
    // The first batch may hold other events, so later ones get time to arrive before the posts are
    // searched.
    RunSeconds(2);
    EXPECT_TRUE(fixture.analytics->events.isEmpty());
    QStringList names;
    for (const Posted& posted : fixture.state.server.PostsTo("game/common/registerCustomEventBatch"))
        names.append(posted.plainText.contains("StatsOpened") ? "StatsOpened" : "other");
    EXPECT_TRUE(names.contains("StatsOpened"));
}

TEST(AnalyticsDispatch, AFailingHookNeitherStopsTheEventNorReachesTheCaller)
{
    AnalyticsFixture fixture;
    fixture.Login();
    fixture.ServicesUp();
    // The hook adds a variable before it throws, which lets the test see that work done before the
    // failure is kept.
    AnalyticsInterface::Instance()->AddPreprocessTrackVars(Owner::Process(), [](TrackVars& vars) {
        vars.Add("first", 1);
        throw Exception("a broken hook");
    });
    {
        // The inner block limits the expected fault to this one call.
        ExpectedFaults faults;
        AnalyticsInterface::LogEvent("Sturdy", AnalyticsData().Add("first", 2).Add("second", 3));
    }
    const auto server = fixture.LastOnServer("Sturdy");
    ASSERT_TRUE(server);
    EXPECT_EQ(server->tracks.value("first"), "1"); // the hook's variable comes first and stays
    EXPECT_EQ(server->tracks.value("second"), "3");
    // The service's copy holds the caller's own values: "first" is 2 here but 1 on the server,
    // where the hook's value was already in place.
    EXPECT_EQ(fixture.analytics->Last("Sturdy")->parameters, (QStringList{"first=2", "second=3"}));
}

TEST(AnalyticsDispatch, WithoutTheBackendNothingIsSentAndNothingFails)
{
    // Only the recording service is provided, with no login and no fixture. The two calls below
    // have no result to check; they pass by returning, since an escaping exception would fail the
    // test.
    Services::Provide<AnalyticsService>(std::make_shared<RecordingAnalytics>());
    AnalyticsInterface::OnShuffleButtonClick();
    AnalyticsInterface::OnGameBegun(nullptr);
    AnalyticsData data;
    // The result is empty even with all three flags on.
    EXPECT_TRUE(AnalyticsInterface::GetEventAndAddGameData(data, true, true, true).isEmpty());
}

TEST(AnalyticsDispatch, LinkIdsAreNewThirtyTwoDigitHexTexts)
{
    const QString first = AnalyticsInterface::GetNewLinkID();
    // The anchors make the pattern cover the whole text, so dashes, braces or upper-case digits
    // would fail.
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(first).hasMatch()) << first;
    EXPECT_NE(first, AnalyticsInterface::GetNewLinkID());
}
