/*
 * Follows custom events, reported faults, push tokens and push messages from where they arise to
 * what the fake server or a listener receives. The custom event test uses a module fixture and
 * moves the clock by hand, while the others go through the facade and wait for its frames. Push
 * input is raised on a local messaging service whose events are attached to the static wrapper
 * before the facade is created. Where nothing should happen, a test still runs some frames first,
 * so that an unwanted request would have had time to show.
 */
#include "backend/BackendServer.h"
#include "backend/Corvane.h"
#include "backend/EventMethods.h"
#include "backend/PushModule.h"
#include "backend/UserMethods.h"
#include "connector/MemoryPersistence.h"
#include "engine/core/Clock.h"
#include "engine/scene/Lifecycle.h"
#include "platform/wrappers/PushMessagingWrapper.h"
#include "support/Testing.h"

using ServiceWrappers::PushMessagingWrapper;

namespace {

// Prepares the replies for both event paths, so that a send can complete and empty the stored
// batch.
struct EventsFixture : ModuleFixture<EventMethods> {
    EventsFixture()
    {
        server.On("game/common/registerCustomEventBatch", QByteArray(R"({"status":"OK"})"));
        server.On("game/common/events", QByteArray(R"({"status":"OK"})"));
    }
    qsizetype Pending()
    {
        // Reads the persisted list, not the module's memory, so the count shows what is in the
        // store. A key that is absent counts as zero.
        const auto list = store.Get<QList<BatchedEventData>>(EventMethods::BatchedEventsListKey);
        return list ? list->size() : 0;
    }
};

} // namespace

TEST(CustomEvents, WaitForTheFirstEventAfterTheIntervalAndThenGoInOneBatch)
{
    EventsFixture fixture;
    // The three events are logged at 0, 5 and 10 seconds, and the clock stands at 15 when the loop
    // ends.
    for (const QString& name : {"app_open", "match_start", "match_end"}) {
        fixture.module.LogCustomEvent(name, TrackVars::Create().Add("round", 2));
        Clock::Shift(TimeSpan::FromSeconds(5));
    }
    Clock::Shift(TimeSpan::FromSeconds(15)); // exactly 30 s since the module began: not yet
    fixture.module.LogCustomEvent("shop_open", TrackVars::Create());
    // The pump gives a premature send the chance to happen; without it the empty path list would
    // prove little.
    fixture.Pump(5);
    EXPECT_TRUE(fixture.server.Paths().isEmpty());
    EXPECT_EQ(fixture.Pending(), 4);

    Clock::Shift(TimeSpan::FromSeconds(1));
    // At 31 seconds the interval is exceeded, and it is this call that starts the sending. The
    // clock moving on does not do it alone. The event that triggers the batch travels in it, as
    // the fifth name.
    fixture.module.LogCustomEvent("shop_close", TrackVars::Create().Add("item", "gems"));
    fixture.Pump(5);
    ASSERT_EQ(fixture.server.Paths(), QStringList({"game/common/registerCustomEventBatch"}));
    EXPECT_EQ(fixture.Pending(), 0);
    QStringList names;
    // Collects the names in payload order, which must be the order of logging.
    json::ForEachElement(*json::Find(*fixture.server.http->posts.first().payload, "batchedEvents"),
                         [&](const Json& event) { names.append(json::AsText(*json::Find(event, "name"))); });
    EXPECT_EQ(names, QStringList({"app_open", "match_start", "match_end", "shop_open", "shop_close"}));
    // The tracked number 2 goes out as the text "2".
    EXPECT_TRUE(fixture.server.http->posts.first().plainText.contains(R"("tracks":[{"key":"round","value":"2"}])"));
}

TEST(CustomEvents, AFaultIsReportedAsOneLineOfTheErrorEvent)
{
    BackendServer server;
    server.On("game/common/events", QByteArray(R"({"status":"OK"})"));
    // Commas become full stops and line breaks become spaces, since the text is placed in a
    // comma-separated line where either would break the columns.
    EXPECT_EQ(BrisolExceptionHandler::Flatten("bad, worse\nworst"), "bad. worse worst");

    Corvane* corvane = Corvane::Instance();
    // No login is run here, so the user id and session are put into the executor directly.
    corvane->QueueExecutor()->UserId = 7;
    corvane->QueueExecutor()->Session = "s-7";
    auto* handler = Spawn<BrisolExceptionHandler>(corvane);
    {
        ExpectedFaults faults;
        // The message holds both a comma and a line break, so both replacements are tested on the
        // whole way to the server.
        Faults::Report("Index out of range, at row 2\nin Board.Place");
    }
    EXPECT_EQ(handler->ExceptionCount(), 1);
    ASSERT_TRUE(RunUntil([&] { return !server.PostsTo("game/common/events").isEmpty(); }));
    const Posted posted = server.PostsTo("game/common/events").first();
    EXPECT_EQ(posted.Text("header"), "ts,eventId,screen,element,value");
    QStringList lines;
    json::ForEachElement(*json::Find(*posted.payload, "events"),
                         [&](const Json& line) { lines.append(json::AsText(line)); });
    ASSERT_EQ(lines.size(), 1);
    // The header has five columns. The message lands in the third, and element and value stay
    // empty, hence the two closing commas. The leading time is left out of the comparison.
    EXPECT_TRUE(lines.first().endsWith(",4009,Index out of range. at row 2 in Board.Place,,"));
}

namespace {

// Sets up a player with a known push token and connects the local messaging service to the facade.
// Tests must wait for IsLoggedIn themselves, because the constructor does not run any frames.
struct PushFixture {
    PushFixture()
    {
        server.On("user/login", BackendServer::Player(7, "auto_k3", R"("firebaseToken":"old")"));
        server.On("game/common/settings", QByteArray(R"({"status":"OK"})"));
        server.On("user/registerPushId", BackendServer::Player(7, "auto_k3"));
        server.On("user/unregisterPushId", BackendServer::Player(7, "auto_k3"));
        // The user is stored before Corvane::Instance() is called, so the facade finds someone to
        // log in when it starts.
        CorePlayerPersistedData stored;
        SessionUser user;
        user.userId = 7;
        user.username = "auto_k3";
        user.password = "hash";
        stored.Set(user);
        // The token "old" is in the store as well as in the login answer, so announcing it later
        // is no change.
        stored.SetPushToken("old");
        PushMessagingWrapper::OnTokenReceived().Attach(service.OnTokenReceived);
        PushMessagingWrapper::OnMessageReceived().Attach(service.OnMessageReceived);
        corvane = Corvane::Instance();
        // The handler captures this to count the messages, so a fixture must stay where it was
        // built and not be copied.
        corvane->ClientPushHandler()->RegisterListener(typeid(NotifyObservableMessage),
                                                       [this](auto, const auto&) { ++pushes; });
    }
    void Message(const QMap<QString, QString>& data) { service.OnMessageReceived.Raise({PushMessage{data}}); }

    BackendServer server;
    LocalPushMessagingService service;
    Corvane* corvane = nullptr;
    int pushes = 0;
};

} // namespace

TEST(PushTokens, OnlyANewTokenIsSentAndNothingIsHeardBeforeLoginOrAfterLogout)
{
    PushFixture fixture;
    // This early token is dropped, not kept for later: after the login there is still no
    // registration.
    fixture.service.OnTokenReceived.Raise({"new"}); // not logged in yet
    ASSERT_TRUE(RunUntil([&] { return fixture.corvane->IsLoggedIn(); }));
    RunFrames(2);
    EXPECT_TRUE(fixture.server.PostsTo("user/registerPushId").isEmpty());

    fixture.service.OnTokenReceived.Raise({"old"});
    RunFrames(2);
    EXPECT_TRUE(fixture.server.PostsTo("user/registerPushId").isEmpty());
    fixture.service.OnTokenReceived.Raise({"new"});
    // The reply set for the registration names no token, so seeing "new" here means the client
    // recorded the token it had sent.
    ASSERT_TRUE(RunUntil([&] { return fixture.corvane->Get<UserMethods>()->GetPushToken() == "new"; }));
    EXPECT_EQ(fixture.server.PostsTo("user/registerPushId").size(), 1);

    bool done = false;
    fixture.corvane->Logout(false, false, false, false, [&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    // The token differs from the registered one, so only the logout can be the reason that the
    // count stays at 1.
    fixture.service.OnTokenReceived.Raise({"newer"});
    RunFrames(2);
    EXPECT_EQ(fixture.server.PostsTo("user/registerPushId").size(), 1);
}

TEST(PushTokens, ATokenIsAskedForOnceWhileItsRegistrationWaitsForTheNetwork)
{
    PushFixture fixture;
    ASSERT_TRUE(RunUntil([&] { return fixture.corvane->IsLoggedIn(); }));
    // The service announces its token again and again until the server has it; offline, the queue holds the
    // registration that the first announcement asked for.
    fixture.server.http->reachable = false;
    // Each announcement gets 30 frames, enough for a further request to be queued if the waiting
    // registration were not taken into account.
    for (int announcement = 0; announcement < 4; ++announcement) {
        fixture.service.OnTokenReceived.Raise({"new"});
        RunFrames(30);
    }
    fixture.server.http->reachable = true;
    ASSERT_TRUE(RunUntil([&] { return fixture.corvane->Get<UserMethods>()->GetPushToken() == "new"; }));
    // Runs on after the success, since a second queued registration would be sent only now.
    RunFrames(30);
    EXPECT_EQ(fixture.server.PostsTo("user/registerPushId").size(), 1);

    // Once registered, it asks for nothing; a new token is registered again.
    fixture.service.OnTokenReceived.Raise({"new"});
    // The two announcements come back to back, but the total rises by one only, to 2, because
    // "new" is already registered.
    fixture.service.OnTokenReceived.Raise({"newer"});
    ASSERT_TRUE(RunUntil([&] { return fixture.corvane->Get<UserMethods>()->GetPushToken() == "newer"; }));
    EXPECT_EQ(fixture.server.PostsTo("user/registerPushId").size(), 2);
}

TEST(PushMessages, OnlyTheServersWellFormedPushesReachThePushHandler)
{
    PushFixture fixture;
    ASSERT_TRUE(RunUntil([&] { return fixture.corvane->IsLoggedIn(); }));
    CapturedLog log;
    // A message with no keys, then one of a foreign type: both must be passed over without
    // reaching the listener.
    fixture.Message({});
    fixture.Message({{"brisol.type", "marketing"}, {"brisol.client.push.type", "x"}});
    // The mended cases: no payload key, or a payload that cannot be read, are dropped with a line in the log.
    fixture.Message({{"brisol.type", "brisol.client.push"}, {"brisol.client.push.type", "friends"}});
    fixture.Message({{"brisol.type", "brisol.client.push"},
                     {"brisol.client.push.type", "friends"},
                     {"brisol.client.push.payload", "{broken"}});
    EXPECT_TRUE(log.Contains("without its type or payload"));
    EXPECT_EQ(fixture.pushes, 0);

    // The type is given twice, as a key of the message and inside the payload. This is the first
    // message to have all three keys and a readable payload, so it alone raises the count.
    fixture.Message({{"brisol.type", "brisol.client.push"},
                     {"brisol.client.push.type", "NOTIFY_OBSERVABLE"},
                     {"brisol.client.push.payload", R"({"type":"NOTIFY_OBSERVABLE","observablePath":"friends"})"}});
    EXPECT_EQ(fixture.pushes, 1);

    bool done = false;
    fixture.corvane->Logout(false, false, false, false, [&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    // The same message that was delivered before the logout is now ignored, so the difference lies
    // in the login state and not in the content.
    fixture.Message({{"brisol.type", "brisol.client.push"},
                     {"brisol.client.push.type", "NOTIFY_OBSERVABLE"},
                     {"brisol.client.push.payload", R"({"type":"NOTIFY_OBSERVABLE","observablePath":"friends"})"}});
    EXPECT_EQ(fixture.pushes, 1);
}
