/*
 * Drives the trackers that run beside the game: the start-up timer, the pause recorder and the ad
 * event core. The start-up tests replace the timer's neighbours with flags and events, run frames
 * so that the tracker notices them, and then raise the events in a chosen order; the report goes
 * out with the last milestone. The background tests check duration texts and what the crash log
 * holds after a pause. The ads test checks which queue carries an event and that the conversion
 * value is stored in the preferences.
 */
#include "AnalyticsTesting.h"

#include "analytics/AdsApi.h"
#include "analytics/BackgroundTracker.h"
#include "analytics/StartupTracker.h"
#include "connector/QueueExecutor.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Scenes.h"

#include <QFile>
#include <QLocale>

namespace {

/// A start-up whose neighbours the test raises by hand.
class ScriptedStartup : public StartupTracker {
public:
    // The flags below decide whether the tracker can see these events at all. While a flag is off,
    // its getter answers with null or no value, as if that neighbour didn't exist yet.
    Event<> backendRefreshed, eventsRefreshed, storeSuccess, storeFailed;
    bool backend = false, events = false, friends = false, products = false, store = false, storeDone = false;

protected:
    // The getter is const but has to hand out an event that can be subscribed to. The cast is
    // allowed because the tracker object itself isn't const.
    Event<>* BackendRefreshed() const override { return backend ? &const_cast<Event<>&>(backendRefreshed) : nullptr; }
    Event<>* EventsRefreshed() const override { return events ? &const_cast<Event<>&>(eventsRefreshed) : nullptr; }
    bool FriendsListReceived() const override { return friends; }
    bool HasProducts() const override { return products; }
    std::optional<StoreWatch> StorePurchaser() const override
    {
        if (!store)
            return std::nullopt;
        // The pointers lead into this tracker and are valid only as long as it lives. The last
        // value tells the listener that the store had finished before anyone subscribed.
        return StoreWatch{&const_cast<Event<>&>(storeSuccess), &const_cast<Event<>&>(storeFailed), storeDone};
    }
};

struct StartupFixture : AnalyticsFixture {
    // Login and services come before the tracker, so a finished report can reach the recorder
    // straight away and Reported() needs no extra wait.
    StartupFixture()
    {
        Login();
        ServicesUp();
        tracker = Spawn<ScriptedStartup>(Stage::At(Layer::Managers));
        RunFrames(2);
    }
    bool Reported() const { return analytics->Last("StartupSequenceDone") != nullptr; }
    // Becomes null by itself when the tracker is destroyed, which is how the tests see it go.
    QPointer<ScriptedStartup> tracker;
};

} // namespace

TEST(StartupTiming, ReportsOnceEveryMilestoneHasComeAndThenGoes)
{
    StartupFixture fixture;
    ScriptedStartup& tracker = *fixture.tracker;
    tracker.backend = tracker.events = tracker.friends = tracker.products = tracker.store = true;
    // The tracker needs these frames to find its neighbours and subscribe. An event raised earlier
    // would have no listener.
    RunFrames(2);
    // The friends list and the products count as done as soon as their flags are seen, which
    // leaves three of the five.
    EXPECT_EQ(tracker.Pending(), 3); // the backend's and the events' first refresh, and the store
    tracker.backendRefreshed.Raise();
    tracker.backendRefreshed.Raise(); // only the first counts
    tracker.storeFailed.Raise();      // a failed store ends its start too
    EXPECT_FALSE(fixture.Reported());
    // Puts a measurable gap before the events' milestone, so its time can't read 0.0 like the
    // store's.
    RunSeconds(2);
    // The last open milestone. The report must go out during this call, as no frame runs before
    // the check.
    tracker.eventsRefreshed.Raise();
    ASSERT_TRUE(fixture.Reported());
    const QStringList& times = fixture.analytics->Last("StartupSequenceDone")->parameters;
    EXPECT_TRUE(times[0].startsWith("TotalTime=")) << times[0].toStdString();
    // The store ended before the two seconds passed, so its time reads 0.0 to one decimal.
    EXPECT_EQ(times[9], "StoreInitTime=0.0");
    EXPECT_NE(times[7], "EventsTime=0.0");
    // The tracker removes itself after reporting and is gone within a frame.
    RunFrames(1);
    EXPECT_FALSE(fixture.tracker);
    EXPECT_EQ(fixture.analytics->Names().count("StartupSequenceDone"), 1);
}

TEST(StartupTiming, AStoreThatIsReadyBeforeTheTrackerListensCountsAsDone)
{
    StartupFixture fixture;
    ScriptedStartup& tracker = *fixture.tracker;
    tracker.backend = tracker.events = tracker.friends = tracker.products = tracker.store = true;
    // Neither store event is raised in this test, so this flag alone has to complete the store's
    // milestone.
    tracker.storeDone = true;
    RunFrames(2);
    tracker.backendRefreshed.Raise();
    tracker.eventsRefreshed.Raise();
    EXPECT_TRUE(fixture.Reported());
}

TEST(StartupTiming, AMilestoneThatNeverComesKeepsTheReportBackAndDestroyingSendsNothing)
{
    StartupFixture fixture;
    ScriptedStartup& tracker = *fixture.tracker;
    tracker.backend = tracker.events = tracker.products = tracker.store = true; // no friends list
    RunFrames(2);
    tracker.backendRefreshed.Raise();
    tracker.eventsRefreshed.Raise();
    tracker.storeSuccess.Raise();
    RunSeconds(1);
    // Only the friends list is still open.
    EXPECT_EQ(tracker.Pending(), 1);
    // Destroying the tracker early must not send a partial report.
    Destroy(fixture.tracker);
    RunFrames(1);
    EXPECT_FALSE(fixture.tracker);
    EXPECT_FALSE(fixture.Reported());
}

TEST(BackgroundTracking, DurationsReadInSecondsMinutesOrHours)
{
    // Below 100 seconds the text has two decimals, so 99.994 stays at 99.99s. From 100 on it is
    // minutes and seconds: 125 is 2 times 60 plus 5. 5999 is the last whole second shown that way
    // (99 times 60 plus 59); 6030 is 100 minutes and 30 seconds and reads 1h40m, without the
    // seconds.
    const QList<std::pair<double, QString>> cases = {
        {42.5, "42.50s"}, {99.994, "99.99s"}, {100, "1m40s"}, {125, "2m5s"}, {5999, "99m59s"}, {6030, "1h40m"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(BackgroundTracker::DurationText(seconds), text) << seconds;
    // Seconds take the device's decimal separator.
    const QLocale before;
    // The default locale belongs to the whole process, so it is put back below; otherwise later
    // tests would format with a comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(BackgroundTracker::DurationText(42.5), "42,50s");
    QLocale::setDefault(before);
}

TEST(BackgroundTracking, PausesAndResumesGoToTheCrashReporter)
{
    AnalyticsFixture fixture;
    auto crashes = std::make_shared<FileCrashReporter>("crash-test.log");
    Services::Provide<CrashReporter>(crashes);
    fixture.ServicesUp();
    Spawn<BackgroundTracker>(Stage::At(Layer::Managers));
    RunFrames(1);
    Lifecycle::Pause(true);
    RunSeconds(3);
    Lifecycle::Pause(false);
    // They lead up to the next report, and a run without one writes nothing.
    EXPECT_FALSE(QFile::exists(crashes->Path()));

    // The thrown exception is the report that makes the reporter write its log, including the
    // pause lines gathered before it.
    CrashReportInit tester;
    EXPECT_THROW(tester.ThrowException(), Exception);
    // A missing file becomes an empty log, so the checks below fail with a message and the test
    // doesn't break on a missing value.
    const QString log = QString::fromUtf8(Files::Read(crashes->Path()).value_or(QByteArray()));
    EXPECT_TRUE(log.contains("paused @ 2027-03-10T12:00")) << log.toStdString();
    // Matched only as far as the first decimal, since the frames may run slightly past three
    // seconds.
    EXPECT_TRUE(log.contains(" after 3.0")) << log.toStdString();
    EXPECT_TRUE(log.contains("test exception please ignore")) << log.toStdString();
}

TEST(AdsCore, KeepsTheFirstQueueAndTheConversionValue)
{
    AnalyticsFixture fixture;
    fixture.Login();
    AdsApi* ads = AdsApi::Instance();
    EXPECT_EQ(ads->GetCurrentConversionValue(), 0);
    QueueExecutor other("http://127.0.0.1:9/other/", TestSecrets(), nullptr, nullptr);
    ads->Init(Corvane::Instance()->QueueExecutor());
    // The second Init must change nothing. If it won, the event would go to the other queue's
    // address, and the wait below would find no post.
    ads->Init(&other);
    ads->TrackEvent("Reward", "amount", 12);
    ASSERT_TRUE(
        RunUntil([&] { return !fixture.state.server.PostsTo("game/common/registerCustomEventBatch").isEmpty(); }));
    // The event goes out with CoreAds_ put before the name it was tracked under.
    EXPECT_TRUE(fixture.state.server.PostsTo("game/common/registerCustomEventBatch")
                    .first()
                    .plainText.contains(R"("name":"CoreAds_Reward")"));

    AdConfig stored;
    stored.SetCurrentConversionValue(12);
    // A newly made AdConfig finds the value, so it was stored and not just kept in the first
    // object.
    EXPECT_EQ(AdConfig().CurrentConversionValue(), 12); // as the next run reads it
    EXPECT_EQ(Preferences::GetInt(AdConfig::SkCurrentConversionValueKey), 12);

    Destroy(ads);
    RunFrames(1);
    EXPECT_EQ(AdsApi::Instance(), nullptr);
}
