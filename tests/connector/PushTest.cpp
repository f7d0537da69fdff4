/*
 * Follows pushes from the raw message to the code that reacts to them. PushClientReceiver unpacks
 * the string map and ClientPushHandler parses the payload, then each ObservableHandler whose
 * prefix matches the path calls its listeners. Timed handlers also notify by themselves, but only
 * as Update is called each frame. The last test joins this to the request queue and the cache,
 * where a push leads to a request and its answer to a callback.
 */
#include "FakeServer.h"
#include "connector/BrisolCache.h"
#include "connector/CachedRequestObservableHandler.h"
#include "connector/ClientPushReceiver.h"
#include "connector/FilePersistence.h"
#include "support/Testing.h"

namespace {

// The payload is itself JSON text inside the map, so it is parsed separately from the outer keys.
QHash<QString, QString> Push(const QString& path)
{
    return {{"brisol.type", "brisol.client.push"},
            {"brisol.client.push.type", "NOTIFY_OBSERVABLE"},
            {"brisol.client.push.payload", R"({"type":"NOTIFY_OBSERVABLE","observablePath":")" + path + "\"}"}};
}

struct Watcher {
    Watcher(ClientPushHandler& pushes, ObservablePath prefix, std::optional<float> interval = std::nullopt)
        : handler(pushes, std::move(prefix), interval)
    {
        // The listener holds `this`, so a Watcher has to stay where it was built and must not be
        // copied or moved.
        handler.NotfiyListeners.append([this](const ObservablePath& path) { seen.append(path.ToString()); });
    }
    ObservableHandler handler;
    QStringList seen;
};

// The timed test counts 60 frames to a second, so `60 * 65` stands for 65 seconds.
void Frames(int count, ObservableHandler& handler)
{
    while (count-- > 0) {
        RunFrames(1);
        handler.Update();
    }
}

} // namespace

TEST(Pushes, PathsNotifyTheHandlersWhosePrefixTheyBeginWith)
{
    // Declared first and so destroyed last, since the receiver and the watchers refer to it.
    ClientPushHandler pushes;
    PushClientReceiver receiver(&pushes);
    Watcher chats(pushes, ChatThreadObservablePath());
    Watcher thread(pushes, ChatThreadObservablePath(42));
    // Matching goes by whole segments: as plain text "chats/chatThread/42" begins with
    // "chats/chatThread/4", but the segment 42 is not 4.
    Watcher otherThread(pushes, ObservablePath("chats", "chatThread", 4));
    Watcher friends(pushes, FriendListObservablePath());

    receiver.OnPushMessage(Push("chats/chatThread/42"));
    EXPECT_EQ(chats.seen, QStringList{"chats/chatThread/42"}); // the full path, not the prefix
    EXPECT_EQ(thread.seen, QStringList{"chats/chatThread/42"});
    EXPECT_TRUE(otherThread.seen.isEmpty());
    EXPECT_TRUE(friends.seen.isEmpty());

    receiver.OnPushMessage(Push("chats")); // shorter than the thread's prefix
    EXPECT_EQ(chats.seen.size(), 2);
    EXPECT_EQ(thread.seen.size(), 1);

    receiver.OnPushMessage({{"brisol.type", "something else"}, {"brisol.client.push.payload", "x"}});
    EXPECT_EQ(chats.seen.size(), 2);

    // Destroy ends both ways of notifying, by push and by a direct Notify. The thread's count
    // still rises to 2, which shows that the push itself was delivered.
    chats.handler.Destroy();
    receiver.OnPushMessage(Push("chats/chatThread/42"));
    chats.handler.Notify();
    EXPECT_EQ(chats.seen.size(), 2);
    EXPECT_EQ(thread.seen.size(), 2);
}

TEST(Pushes, BrokenPushesAreLoggedAndDropped)
{
    ClientPushHandler pushes;
    PushClientReceiver receiver(&pushes);
    CapturedLog log;
    // Has to run before the first Watcher exists, as that registers a listener and this message
    // would no longer be logged.
    pushes.ProcessMessage("NOTIFY_OBSERVABLE", R"({"observablePath":"friends"})");
    EXPECT_TRUE(log.Contains("but no listeners are listening to that message"));

    Watcher friends(pushes, ObservablePath("friends"));
    pushes.ProcessMessage("SOMETHING_NEW", "{}");
    EXPECT_TRUE(log.Contains("processmessage failed, type=SOMETHING_NEW could not be parsed."));
    // Three ways to be broken: text that does not parse, a path that is an array, and no payload
    // at all. One check after them covers all three.
    pushes.ProcessMessage("NOTIFY_OBSERVABLE", "{not json");
    pushes.ProcessMessage("NOTIFY_OBSERVABLE", R"({"observablePath":["friends"]})");
    receiver.OnPushMessage({{"brisol.type", "brisol.client.push"}, {"brisol.client.push.type", "NOTIFY_OBSERVABLE"}});
    EXPECT_TRUE(friends.seen.isEmpty());

    // A listener that throws spares the others, and is a fault.
    pushes.RegisterListener(typeid(NotifyObservableMessage),
                            [](std::type_index, const auto&) { throw Exception("listener"); });
    // Registered after the throwing listener, while `friends` came before it, so in either calling
    // order one of them runs after the throw.
    Watcher later(pushes, ObservablePath("friends"));
    ExpectedFaults faults;
    pushes.ProcessMessage("NOTIFY_OBSERVABLE", R"({"observablePath":"friends/friendList"})");
    RunFrames();
    EXPECT_EQ(friends.seen.size(), 1);
    EXPECT_EQ(later.seen.size(), 1);
    ASSERT_EQ(faults.seen.size(), 1);
    EXPECT_TRUE(faults.seen.first().contains("A push listener failed"));
}

TEST(Pushes, TimedHandlersNotifyEachIntervalUnlessPaused)
{
    ClientPushHandler pushes;
    Watcher timed(pushes, FriendOnlineStatusObservablePath(), 30);
    // With an interval of 30, 65 seconds pass the marks at 30 and 60, hence two notifications.
    Frames(60 * 65, timed.handler);
    EXPECT_EQ(timed.seen.size(), 2);
    EXPECT_EQ(timed.seen.first(), "friends/onlineStatus");

    timed.handler.Pause();
    Frames(60 * 40, timed.handler);
    EXPECT_EQ(timed.seen.size(), 2);
    pushes.ProcessMessage("NOTIFY_OBSERVABLE", R"({"observablePath":"friends/onlineStatus/9"})");
    EXPECT_EQ(timed.seen.size(), 3); // a push still notifies, and restarts the interval
    timed.handler.Unpause();
    // No frame ran between the push and Unpause, so the count starts from zero here: 29 seconds
    // are too few, and the next 2 make 31.
    Frames(60 * 29, timed.handler);
    EXPECT_EQ(timed.seen.size(), 3);
    Frames(60 * 2, timed.handler);
    EXPECT_EQ(timed.seen.size(), 4);

    timed.handler.Stop();
    Frames(60 * 40, timed.handler);
    EXPECT_EQ(timed.seen.size(), 4);
    timed.handler.Start();
    // About 1 second was left over from the last notification, and the 40 while stopped bring it
    // past 30, so a single frame is enough.
    Frames(1, timed.handler); // the time ran on while stopped
    EXPECT_EQ(timed.seen.size(), 5);
}

TEST(Pushes, CachedRequestHandlersRefreshThroughTheCache)
{
    FakeServer server;
    QueueExecutor executor("https://api.test/", TestSecrets(), nullptr,
                           std::make_shared<WebRequestHttpExecutor>(server));
    // ShelfRequest keeps the default of requiring a login, so the user and session are set here in
    // place of one.
    executor.UserId = 42;
    executor.Session = "S-42";
    FilePersistence store(TemporaryFolder(), TestSecrets().SharedKeyBytes(), TestSecrets().StoreIvBytes());
    BrisolCache cache(store);
    ClientPushHandler pushes;

    // Captured by reference below, so changing it later changes the next answer.
    QString status = "OK";
    server.server = [&](const Posted& posted) {
        return FakeServer::Reply(posted, R"({"status":")" + status.toUtf8() +
                                             R"(","id":"9","items":["fresh"],"cacheKey":"v2"})");
    };
    QList<std::shared_ptr<Shelf>> received;
    CachedRequestObservableHandler<ShelfRequest> handler(
        executor, cache, pushes, ObservablePath("shelves"),
        [](const ObservablePath& path) {
            ShelfRequest request;
            // The ids have to agree: the path "shelves/9" gives the request id "9", the answer
            // carries the id "9", and its identifier "Shelf_9" is what the last callback looks up.
            request.id = path.Path.last();
            return request;
        },
        [&](const ObservablePath&, std::shared_ptr<Shelf> shelf) { received.append(shelf); },
        [&] { return cache.GetCacheEntry<Shelf>("Shelf_9"); });

    const auto frames = [&](int count) {
        while (count-- > 0) {
            RunFrames(1);
            executor.Update();
        }
    };
    pushes.ProcessMessage("NOTIFY_OBSERVABLE", R"({"observablePath":"shelves/9"})");
    frames(3);
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0]->items, QStringList{"fresh"});
    // Compares pointers: the callback received the very object the cache holds, so changing one
    // changes the other.
    EXPECT_EQ(cache.GetCacheEntry<Shelf>("Shelf_9"), received[0]);

    status = "CACHE_OK";
    pushes.ProcessMessage("NOTIFY_OBSERVABLE", R"({"observablePath":"shelves/9"})");
    frames(3);
    // An ASSERT, because `posts[1]` below needs the second post to exist.
    ASSERT_EQ(server.posts.size(), 2);
    EXPECT_EQ(server.posts[1].Text("cacheKey"), "v2"); // it named the copy it holds
    EXPECT_EQ(received.size(), 1);                     // and "CACHE_OK" calls nobody
}
