/*
 * Tests the list of happenings from the server's answer to the stored copy and the static
 * announcement event. The login itself starts the first fetch, so an Announcements object has to
 * exist before StartLoggedIn if that first list is to be counted. The tests then count posts,
 * announcements and stored entries, because the three do not move together: a forced fetch is
 * stored but not announced, and an empty list is announced but not stored. Status and the times
 * sent are checked against a clock that the tests control.
 */
#include "LoggedInModule.h"
#include "backend/happenings/HappeningsMethods.h"
#include "backend/happenings/InvalidHappeningBaseTypeException.h"
#include "engine/core/Clock.h"

using namespace CorvaneApi::Happenings;

namespace {

/// One happening that started `startedSecondsAgo` before the test's start time and runs for an hour.
QByteArray Happening(const char* name, int startedSecondsAgo, const char* baseType = "crossPromo",
                     const QByteArray& extra = {})
{
    // Times hang on the fixed start time, not on the current clock, so an answer built late in a
    // test is the same as one built early. A negative argument lies in the future: -600 gives a
    // start 600 seconds ahead and msUntilStart 600000.
    const qint64 now = TestStartTime.ToUnixMilliseconds();
    // The extra text follows the last field directly, so it has to begin with its own comma.
    return R"({"applicationId":3,"priority":5,"id":"occ-)" + QByteArray(name) + R"(","happeningId":11,"name":")" +
           name + R"(","baseType":")" + baseType + R"(","type":"campaign","published":true,"startTimeUtcEpochMs":)" +
           QByteArray::number(now - startedSecondsAgo * 1000) + R"(,"currentTimeUtcEpochMs":)" +
           QByteArray::number(now) + R"(,"msUntilStart":)" + QByteArray::number(-startedSecondsAgo * 1000) +
           R"(,"msDuration":3600000)" + extra + "}";
}

QByteArray Instances(const QByteArray& instances)
{
    // Several instances must be joined with commas by the caller; an empty text gives an empty
    // array, which is still a valid answer.
    return R"({"status":"OK","instances":[)" + instances + "]}";
}

// Keeps one entry for each announcement, with the list that it carried, so both the number and the
// content can be checked. The handler captures this, so the object must not be copied or moved.
struct Announcements {
    QList<QList<HappeningData>> lists;
    QObject owner;
    Announcements()
    {
        HappeningsMethods::OnUpdated().Subscribe(&owner,
                                                 [this](const QList<HappeningData>& list) { lists.append(list); });
    }
};

} // namespace

TEST(Happenings, ACallWithinTheIntervalJoinsTheFetchInFlightOrServesTheStoredList)
{
    BackendServer server;
    Announcements announced;
    // No reply is prepared for the list, which leaves the login's fetch open until the test
    // answers it by hand.
    auto* happenings = StartLoggedIn<HappeningsMethods>(server);
    // The login's own call is the first fetch; its answer has not come yet.
    ASSERT_TRUE(RunUntil([&] { return server.http->Waiting() == 1; }));
    RunSeconds(5);
    // This call comes while the fetch is open and makes no second post; its promise is settled by
    // the answer to the first.
    const auto joined = happenings->RequestListHappenings();
    EXPECT_EQ(server.PostsTo("happenings/list").size(), 1);
    server.http->Answer(
        FakeServer::Reply(server.PostsTo("happenings/list").first(),
                          Instances(Happening("spring", 10, "crossPromo",
                                              R"(,"resources":{"key":"banner","value":"https://x/b.png"})"))));
    const QList<HappeningData> list = Await(joined);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].Name(), "spring");
    EXPECT_EQ(list[0].TryGetResourceAssetUrl("banner"), "https://x/b.png");

    // The fetch has ended but the interval has not, so this list comes from the store and the post
    // count stays at 1.
    const QList<HappeningData> served = Await(happenings->RequestListHappenings());
    EXPECT_EQ(served.size(), 1);
    EXPECT_EQ(server.PostsTo("happenings/list").size(), 1);
    EXPECT_EQ(announced.lists.size(), 1);

    // A forced refresh fetches at once, and is not announced since no refresh was due.
    server.On("happenings/list", Instances(Happening("spring", 10) + "," + Happening("summer", -60, "offering")));
    EXPECT_EQ(Await(happenings->RequestListHappenings(TestStartTime, TimeSpan::FromDays(1), true)).size(), 2);
    EXPECT_EQ(announced.lists.size(), 1);
    // The forced list is stored even though nobody was told of it: two entries here, still one
    // announcement.
    EXPECT_EQ(happenings->PersistedData().Get()->size(), 2);

    // After the interval the next call is due again.
    RunSeconds(21);
    Await(happenings->RequestListHappenings());
    // Three posts: the login's, the forced one and this one. The joined call and the served call
    // added none.
    EXPECT_EQ(server.PostsTo("happenings/list").size(), 3);
    EXPECT_EQ(announced.lists.size(), 2);
}

TEST(Happenings, AnEmptyListIsAnnouncedButNotStoredSoEveryCallFetches)
{
    BackendServer server;
    server.On("happenings/list", Instances(""));
    Announcements announced;
    auto* happenings = StartLoggedIn<HappeningsMethods>(server);
    ASSERT_TRUE(RunUntil([&] { return announced.lists.size() == 1; }));
    EXPECT_TRUE(announced.lists[0].isEmpty());
    EXPECT_TRUE(Await(happenings->RequestListHappenings()).isEmpty());
    // With nothing stored there is nothing to serve, so a call inside the interval has to go to
    // the server again.
    EXPECT_EQ(server.PostsTo("happenings/list").size(), 2);
    // The second fetch was not due by the interval, so it is not announced, just like a forced
    // one.
    EXPECT_EQ(announced.lists.size(), 1);
    EXPECT_FALSE(happenings->PersistedData().IsSet());
}

TEST(Happenings, TheWindowGoesOutOnTheLocalWallClockWithTheZoneBesideIt)
{
    BackendServer server;
    server.On("happenings/list", Instances(""));
    auto* happenings = StartLoggedIn<HappeningsMethods>(server);
    ASSERT_TRUE(RunUntil([&] { return !server.PostsTo("happenings/list").isEmpty(); }));
    const Posted login = server.PostsTo("happenings/list").first();
    // The default window starts at today's local midnight and lasts two days.
    EXPECT_EQ(json::AsInteger(Member(*login.payload, "searchStartEpochSecondsClientTimeZone")),
              Clock::Now().Date().WithKind(DateTimeKind::Utc).ToUnixMilliseconds() / 1000);
    // Two days of 86400 seconds.
    EXPECT_EQ(json::AsInteger(Member(*login.payload, "searchDurationSeconds")), 172800);
    EXPECT_EQ(json::AsText(Member(*login.payload, "clientTimeZoneId")), "Europe/London");

    // Midnight of a device east of UTC is still sent as its own wall-clock reading.
    Await(happenings->RequestListHappenings()); // lets the login's fetch end first
    const DateTime berlinMidnight(2027, 3, 11, 0, 0, 0, DateTimeKind::Local);
    Await(happenings->RequestListHappenings(berlinMidnight, TimeSpan::FromHours(36.5), true));
    const Posted forced = server.PostsTo("happenings/list").last();
    // 1804723200 is midnight of 11 March 2027 read as if it were UTC, 20888 days of 86400 seconds.
    // Converting the instant from a zone one hour ahead would give 1804719600 and move the window
    // into the evening before.
    EXPECT_EQ(json::AsInteger(Member(*forced.payload, "searchStartEpochSecondsClientTimeZone")), 1804723200);
    // 36.5 hours times 3600: the half hour must survive the conversion to seconds.
    EXPECT_EQ(json::AsInteger(Member(*forced.payload, "searchDurationSeconds")), 131400);
}

TEST(Happenings, StatusFollowsTheDeviceClockWithoutAnotherFetch)
{
    const QByteArray answer = Instances(Happening("now", 10) + "," + Happening("later", -600, "message"));
    // The list is built straight from the parsed answer, without a server, so a change of status
    // can only come from the clock.
    const auto list = HappeningsResponsesExtensions::ToHappeningsList(
        std::make_shared<HappeningsResponses>(FromJson<HappeningsResponses>(answer)));
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].GetStatus(), HappeningStatus::Running);
    // It began 10 seconds before the start time and lasts 3600, so it ends 3590 seconds after it.
    EXPECT_EQ(list[0].EndTimeUtc(), TestStartTime.AddSeconds(3590));
    EXPECT_EQ(list[0].BaseType(), HappeningBaseType::CrossPromotion);
    EXPECT_EQ(list[1].GetStatus(), HappeningStatus::Scheduled);
    EXPECT_EQ(list[1].BaseType(), HappeningBaseType::Message);
    EXPECT_TRUE(list[0].Resources().isEmpty());
    EXPECT_FALSE(list[0].TryGetResourceAssetUrl("banner"));
    EXPECT_TRUE(list[0].ToString().startsWith("[HappeningData] Name: now Status: Running Priority: 5"));
    // At 3600 seconds the first is 10 seconds past its end, while the second, which runs from 600
    // to 4200, is under way.
    Clock::Shift(TimeSpan::FromHours(1));
    EXPECT_EQ(list[0].GetStatus(), HappeningStatus::Finished);
    EXPECT_TRUE(list[1].IsRunning());

    // The stored form keeps the fields, and reads back the same times.
    const QByteArray stored = ToJson(list);
    EXPECT_TRUE(stored.contains(R"("_untilStartTimeSpan")"));
    // The status depends on the moment of asking, so it must not be frozen in the stored text.
    EXPECT_FALSE(stored.contains("Status"));
    // The text is read an hour after the list was built. Equal start times show that they come
    // from the stored fields and are not worked out again from the current clock.
    const auto read = FromJson<QList<HappeningData>>(stored);
    EXPECT_EQ(read[1].StartTimeUtc(), list[1].StartTimeUtc());
    EXPECT_EQ(read[1].DurationOfHappening(), TimeSpan::FromHours(1));
    EXPECT_EQ(read[1].Name(), "later");
}

TEST(Happenings, AnUnknownKindOrAFailureFailsTheFetchAndKeepsTheStoredList)
{
    BackendServer server;
    server.On("happenings/list", Instances(Happening("spring", 10)));
    Announcements announced;
    auto* happenings = StartLoggedIn<HappeningsMethods>(server);
    ASSERT_TRUE(RunUntil([&] { return announced.lists.size() == 1; }));

    server.On("happenings/list", Instances(Happening("odd", 10, "tournament")));
    // Forced, because a call inside the interval would be served from the store and never see the
    // odd answer.
    const auto odd = happenings->RequestListHappenings(TestStartTime, TimeSpan::FromDays(1), true);
    ASSERT_TRUE(RunUntil([&] { return !odd.IsPending(); }));
    // One unknown kind fails the whole fetch, and the caller receives the specific exception type,
    // not a shortened list.
    EXPECT_THROW(odd.Value(), InvalidHappeningBaseTypeException);
    try {
        odd.Value();
    } catch (const Exception& failure) {
        EXPECT_EQ(failure.Message(), "Unsupported happening base type 'tournament'");
    }

    // Goes past the interval, so that the unforced call below has to fetch.
    RunSeconds(21);
    server.offline = true;
    const auto offline = happenings->RequestListHappenings();
    server.offline = false;
    server.Refuse("happenings/list", "internal error");
    ASSERT_TRUE(RunUntil([&] { return !offline.IsPending(); }, 120));
    EXPECT_TRUE(offline.IsRejected());
    // Neither failure touched the store; the list from the login is still there.
    EXPECT_EQ(happenings->PersistedData().Get()->first().Name(), "spring");
    // Failed fetches raise no announcement, not even when the refresh was due.
    EXPECT_EQ(announced.lists.size(), 1);

    // Logging out with clearing forgets the stored list, also on file.
    Corvane::Instance()->Logout(true, true, true, true);
    RunFrames(2);
    // Loads the record from its file again, so the check that follows covers the file and not just
    // the memory.
    happenings->PersistedData().OnEnable();
    EXPECT_FALSE(happenings->PersistedData().IsSet());
}
