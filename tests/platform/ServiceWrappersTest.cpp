/*
 * Checks the static service wrappers that sit between the game and the platform services. Calls
 * made before the dependency check succeeds are held back, then replayed to the services; later
 * calls go straight through. Each test builds a Fixture, which registers recording or local
 * services, then uses the wrappers, and lets the check run through the load-time hooks. The
 * recorders turn calls into strings, so one list comparison covers the values, their types and
 * their order. Event handlers follow the same path: they are collected first and attached to the
 * real service once it is available.
 */
#include "engine/core/Format.h"
#include "engine/core/Services.h"
#include "platform/AnalyticsService.h"
#include "platform/CrashReporter.h"
#include "platform/DynamicLinkService.h"
#include "platform/PushMessagingService.h"
#include "platform/ServicesApp.h"
#include "platform/wrappers/AnalyticsServiceWrapper.h"
#include "platform/wrappers/CrashReportWrapper.h"
#include "platform/wrappers/DynamicLinkServiceWrapper.h"
#include "platform/wrappers/PushMessagingWrapper.h"
#include "platform/wrappers/ServicesAppWrapper.h"
#include "support/Testing.h"

using namespace ServiceWrappers;

namespace {

// Shows the stored type along with the value: text in quotes, integers with L, doubles with D. A 5
// sent as text reads '5' and one sent as a number reads 5L, so a changed conversion fails the
// comparison.
QString Describe(const QList<AnalyticsParameter>& parameters)
{
    QStringList parts;
    for (const AnalyticsParameter& parameter : parameters) {
        if (const auto* text = std::get_if<QString>(&parameter.value))
            parts.append(parameter.name + "='" + *text + "'");
        else if (const auto* integer = std::get_if<qint64>(&parameter.value))
            parts.append(parameter.name + "=" + QString::number(*integer) + "L");
        else
            parts.append(parameter.name + "=" + ToText(std::get<double>(parameter.value)) + "D");
    }
    return parts.join(',');
}

/// Writes down what reaches it, in order.
class RecordingAnalytics : public AnalyticsService {
public:
    QStringList calls;
    void LogEvent(const QString& name, const QList<AnalyticsParameter>& parameters) override
    {
        calls.append("event " + name + (parameters.isEmpty() ? "" : " " + Describe(parameters)));
    }
    void SetUserId(const QString& userId) override { calls.append("user " + userId); }
    void SetUserProperty(const QString& name, const QString& value) override
    {
        calls.append("property " + name + "=" + value);
    }
    void SetCurrentScreen(const QString& screenName, const QString& screenClass) override
    {
        calls.append("screen " + screenName + "/" + screenClass);
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override { calls.append(Format("collection {0}", enabled)); }
};

// The same kind of recorder for crash reports. The user id is put in quotes so that a blank one
// would be visible in the list.
class RecordingCrashReporter : public CrashReporter {
public:
    QStringList calls;
    void Log(const QString& message) override { calls.append("log " + message); }
    void LogException(const std::exception_ptr& exception) override
    {
        try {
            // Rethrowing is the way to get at the message inside an exception_ptr. The pointer
            // must not be null, and an exception not derived from std::exception would pass
            // through this catch.
            std::rethrow_exception(exception);
        } catch (const std::exception& error) {
            calls.append(QString("exception ") + error.what());
        }
    }
    void SetUserId(const QString& userId) override { calls.append("user '" + userId + "'"); }
    void SetCustomKey(const QString& key, const QString& value) override { calls.append("key " + key + "=" + value); }
};

// Keeps its own shared pointers to the services it registers, so a test can read the recorded
// calls and push in tokens, messages or links from the service side.
struct Fixture {
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<RecordingCrashReporter> crashes = std::make_shared<RecordingCrashReporter>();
    std::shared_ptr<LocalPushMessagingService> push = std::make_shared<LocalPushMessagingService>();
    std::shared_ptr<DesktopDynamicLinkService> links;

    // The links service is built here and not at its declaration because it needs the command
    // line. Registration happens in the constructor, so the Fixture comes before any wrapper call
    // in a test.
    explicit Fixture(DependencyStatus check = DependencyStatus::Available, const QStringList& commandLine = {})
        : links(std::make_shared<DesktopDynamicLinkService>(commandLine))
    {
        Services::Provide<ServicesApp>(std::make_shared<DesktopServicesApp>(check));
        Services::Provide<AnalyticsService>(analytics);
        Services::Provide<CrashReporter>(crashes);
        Services::Provide<PushMessagingService>(push);
        Services::Provide<DynamicLinkService>(links);
    }

    // Runs the dependency check and then two frames. What a test does before this call is queued
    // or collected; what it does afterwards reaches the services directly.
    void Start()
    {
        RunLoadTimeHooks();
        RunFrames(2);
    }
};

std::exception_ptr Failure(const char* message)
{
    return std::make_exception_ptr(Exception(message));
}

} // namespace

TEST(ServiceWrappers, ReplayWhatCameBeforeAvailabilityGroupedByKind)
{
    Fixture services;
    AnalyticsServiceWrapper::LogEvent("opened");
    AnalyticsServiceWrapper::LogEvent("match", "won", true);
    AnalyticsServiceWrapper::SetCurrentScreen("Home", "HomeScreen");
    // The wrapper puts level_name and success ahead of the caller's own parameters.
    AnalyticsServiceWrapper::LogEventLevelEnd("level 3", "yes", {{"LinkID", qint64(41)}});
    // In a parameter list a plain int is sent as text, so 7 becomes '7'. The single-parameter call
    // with 5 below sends the number 5L instead.
    AnalyticsServiceWrapper::LogEvent("tiles", QList<ParameterWrapper>{{"count", 7}, {"score", 12.5}});
    AnalyticsServiceWrapper::LogEvent("word", "letters", "QUIZ");
    AnalyticsServiceWrapper::SetUserProperty("league", "bronze");
    // Only the last value set for a property is replayed, so "bronze" never reaches the service.
    // The user id works the same way.
    AnalyticsServiceWrapper::SetUserProperty("league", "silver");
    AnalyticsServiceWrapper::SetUserId(1001);
    // Too large for 32 bits, so a narrowing on the way through the queue would change the recorded
    // id.
    AnalyticsServiceWrapper::SetUserId(qint64(9'000'000'000));
    AnalyticsServiceWrapper::LogEvent("rounds", "count", 5);
    AnalyticsServiceWrapper::LogEvent("speed", "seconds", 2.25);
    // The map keeps insertion order, so z must stay ahead of a.
    AnalyticsServiceWrapper::LogEvent("shared", OrderedMap<QString, QVariant>{{"z", "last"}, {"a", qlonglong(2)}});
    EXPECT_TRUE(services.analytics->calls.isEmpty());
    AnalyticsServiceWrapper::SetAnalyticsCollectionEnabled(false); // never queued
    EXPECT_EQ(services.analytics->calls, QStringList{"collection False"});
    services.analytics->calls.clear();

    RunLoadTimeHooks(); // the desktop's check answers at once, and what waited for it goes then
    EXPECT_TRUE(ServicesAppWrapper::IsAvailable());
    EXPECT_TRUE(AnalyticsServiceWrapper::IsAvailable());
    // The replay goes by kind and not by time: collection, user id, properties, events by the form
    // of their parameters, then the screen. "opened" was logged first but comes eighth. Collection
    // is switched on ahead of all of them, also after the earlier call with false.
    EXPECT_EQ(services.analytics->calls, (QStringList{
                                             "collection True",
                                             "user 9000000000",
                                             "property league=silver",
                                             "event match won=1L",
                                             "event word letters='QUIZ'",
                                             "event rounds count=5L",
                                             "event speed seconds=2.25D",
                                             "event opened",
                                             "event tiles count='7',score=12.5D",
                                             "event shared z='last',a=2L",
                                             "event level_end level_name='level 3',success='yes',LinkID=41L",
                                             "screen Home/HomeScreen",
                                         }));

    // From here on nothing is grouped: the calls are recorded in the order they are made, with the
    // user id last.
    services.analytics->calls.clear();
    AnalyticsServiceWrapper::LogEvent("match", "won", true);
    AnalyticsServiceWrapper::LogEventShare("board", "b7");
    AnalyticsServiceWrapper::LogEventLevelStart("level 4", {{ParameterType::ItemId, "x"}});
    AnalyticsServiceWrapper::SetUserId("p2");
    EXPECT_EQ(services.analytics->calls, (QStringList{
                                             "event match won=1L",
                                             "event share content_type='board',item_id='b7'",
                                             "event level_start level_name='level 4',item_id='x'",
                                             "user p2",
                                         }));
}

TEST(ServiceWrappers, SendLongsAndDoublesAsNumbersAndAllElseAsText)
{
    // The integer type decides the result: qint64(5) gives 5L, while the int 5 gives '5'. The bool
    // becomes the text 'True', unlike the single-parameter LogEvent, which sends 1L.
    const QList<ParameterWrapper> parameters{
        {"LinkID", qint64(5)}, {"Small", 5},           {"Ratio", 0.25},
        {"Flag", true},        {"Name", QString("x")}, {ParameterType::LevelName, "two"},
    };
    EXPECT_EQ(Describe(ToParameterArray(parameters)), "LinkID=5L,Small='5',Ratio=0.25D,Flag='True',Name='x',"
                                                      "level_name='two'");
    EXPECT_EQ(EventWrapper(EventType::LevelStart).Name(), AnalyticsService::EventLevelStart);
}

TEST(ServiceWrappers, ReplayCrashReportsButNoBlankUserId)
{
    Fixture services;
    CrashReportWrapper::Log("first");
    CrashReportWrapper::SetCustomKey("scene", "Home");
    CrashReportWrapper::LogException(Failure("bad tile"));
    // Replaces the queued value for the same key, so the replay holds one "scene" entry, with
    // "Match".
    CrashReportWrapper::SetCustomKey("scene", "Match");
    // The crash wrapper drops a blank id, whereas the analytics wrapper passes the same three
    // spaces on.
    CrashReportWrapper::SetUserId("   ");
    AnalyticsServiceWrapper::SetUserId("   ");
    CrashReportWrapper::Log("second");
    // Bypasses the queue and therefore arrives before "first", which was logged earlier.
    CrashReportWrapper::CrashReportLog("straight through");
    EXPECT_EQ(services.crashes->calls, QStringList{"log straight through"});

    services.Start();
    EXPECT_TRUE(CrashReportWrapper::IsAvailable());
    // Again grouped by kind: both log lines in their order, then the exception, then the key,
    // although the key was first set before the exception.
    EXPECT_EQ(services.crashes->calls, (QStringList{"log straight through", "log first", "log second",
                                                    "exception bad tile", "key scene=Match"}));
    EXPECT_TRUE(services.analytics->calls.contains("user    "));

    services.crashes->calls.clear();
    CrashReportWrapper::SetUserId(77);
    CrashReportWrapper::LogException(Failure("later"));
    EXPECT_EQ(services.crashes->calls, (QStringList{"user '77'", "exception later"}));
}

TEST(ServiceWrappers, AttachCollectedHandlersOnceAvailable)
{
    Fixture services;
    QObject owner;
    QStringList seen;
    PushMessagingWrapper::OnTokenReceived().Subscribe(
        &owner, [&](const TokenReceivedEventArgs& event) { seen.append("kept " + event.token); });
    // Removed while still only collected, so it must not be attached later.
    const Subscription dropped = PushMessagingWrapper::OnTokenReceived().Subscribe(
        &owner, [&](const TokenReceivedEventArgs& event) { seen.append("dropped " + event.token); });
    PushMessagingWrapper::OnTokenReceived().Unsubscribe(dropped);
    auto* gone = new QObject;
    PushMessagingWrapper::OnTokenReceived().Subscribe(
        gone, [&](const TokenReceivedEventArgs& event) { seen.append("gone " + event.token); });
    // Destroying the owner has the same effect as unsubscribing. Otherwise the handler would be
    // attached at Start() and "gone t1" would show up.
    delete gone;
    PushMessagingWrapper::OnMessageReceived().Subscribe(&owner, [&](const MessageReceivedEventArgs& event) {
        seen.append("message " + event.message.data.value("kind"));
    });
    // Tokens are not kept for later listeners: "early" is absent from the final list.
    services.push->ReceiveToken("early"); // nothing is attached yet
    EXPECT_FALSE(services.push->OnTokenReceived.HasListeners());

    services.Start();
    EXPECT_TRUE(PushMessagingWrapper::IsAvailable());
    services.push->ReceiveToken("t1");
    services.push->ReceiveMessage({{{"kind", "chat"}}});
    const Subscription late = PushMessagingWrapper::OnTokenReceived().Subscribe(
        &owner, [&](const TokenReceivedEventArgs& event) { seen.append("late " + event.token); });
    services.push->ReceiveToken("t2");
    // Removes this one handler, so "kept" still hears t3. The next line removes by owner and
    // silences the message handler.
    PushMessagingWrapper::OnTokenReceived().Unsubscribe(late);
    PushMessagingWrapper::OnMessageReceived().Unsubscribe(&owner);
    services.push->ReceiveToken("t3");
    services.push->ReceiveMessage({{{"kind", "friends"}}});
    EXPECT_EQ(seen, (QStringList{"kept t1", "message chat", "kept t2", "late t2", "kept t3"}));

    Await(PushMessagingWrapper::SubscribeAsync("news"));
    Await(PushMessagingWrapper::SubscribeAsync("events"));
    Await(PushMessagingWrapper::UnsubscribeAsync("news"));
    EXPECT_EQ(services.push->Topics(), QSet<QString>{"events"});
}

TEST(ServiceWrappers, DeliverLinksFromTheCommandLineOnceSomeoneListens)
{
    Fixture services(DependencyStatus::Available, {"lettaro://invite/lena", "not a link"});
    QObject owner;
    QList<QUrl> links;
    DynamicLinkServiceWrapper::OnDynamicLinkReceived().Subscribe(
        &owner, [&](const ReceivedDynamicLinkEventArgs& event) { links.append(event.receivedDynamicLink.url); });
    // Frames alone deliver nothing, even with a handler subscribed; the link waits until the
    // wrapper is available.
    RunFrames(3);
    EXPECT_TRUE(links.isEmpty());
    services.Start();
    EXPECT_TRUE(DynamicLinkServiceWrapper::IsAvailable());
    // Only the first argument arrives; "not a link" is passed over without an event.
    EXPECT_EQ(links, QList<QUrl>{QUrl("lettaro://invite/lena")});
    services.links->Receive(QUrl("lettaro://play/daily"));
    EXPECT_EQ(links.size(), 2);
}

TEST(ServiceWrappers, CallLateAvailabilityHandlersAtOnceAndInitOnlyOnce)
{
    Fixture services;
    services.Start();
    int called = 0;
    // The handler runs inside Subscribe because the check has already succeeded. The frames that
    // follow must not call it again.
    ServicesAppWrapper::OnAvailable().Subscribe(Owner::Process(), [&] { ++called; });
    EXPECT_EQ(called, 1);
    RunFrames(3);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(services.analytics->calls.count("collection True"), 1);
}

TEST(ServiceWrappers, KeepEverythingQueuedAfterAFailedCheck)
{
    Fixture services(DependencyStatus::UnavailableMissing);
    // Created before Start() so that it catches the message logged by the failed check.
    const CapturedLog log;
    QObject owner;
    PushMessagingWrapper::OnTokenReceived().Subscribe(&owner, [](const TokenReceivedEventArgs&) {});
    AnalyticsServiceWrapper::LogEvent("opened");
    CrashReportWrapper::Log("line");
    services.Start();
    RunFrames(10);
    for (bool available :
         {ServicesAppWrapper::IsAvailable(), AnalyticsServiceWrapper::IsAvailable(), CrashReportWrapper::IsAvailable(),
          PushMessagingWrapper::IsAvailable(), DynamicLinkServiceWrapper::IsAvailable()})
        EXPECT_FALSE(available);
    EXPECT_TRUE(services.analytics->calls.isEmpty());
    EXPECT_TRUE(services.crashes->calls.isEmpty());
    // The handler subscribed above stays collected and is never attached to the push service.
    EXPECT_FALSE(services.push->OnTokenReceived.HasListeners());
    EXPECT_TRUE(log.Contains("[ServicesAppWrapper] Could not resolve all dependencies: UnavailableMissing"));
}
