/*
 * Exercises the friend and chat modules over a fake server, a shared cache and a push channel.
 * Friend lists and chat threads travel with a cache key, and a CACHE_OK reply means that the
 * stored copy has to be used. For chats, an overview names the threads with their update times,
 * and the module fetches those whose stored copy is missing or old. Threads started locally exist
 * before the server has given them an id, so their messages wait. The chat tests that depend on
 * the player's own id log in as user 7 first.
 */
#include "backend/BackendServer.h"
#include "backend/Utils.h"
#include "backend/social/ChatMethods.h"
#include "backend/social/FriendMethods.h"
#include "support/Testing.h"

namespace {

template <class Module>
using SocialFixture = ModuleFixture<Module>;

// Holds one friend, one request received and no member for requests sent, so the last must read as
// empty. The key k1 is what the following request has to send back.
const QByteArray FriendList = R"({"status":"OK","cacheKey":"k1","cacheTimestamp":"t1",
    "users":[{"userId":3,"username":"ann","userNameForTag":"Ann","applications":[41]}],
    "pendingFriendshipRequestsReceived":[{"userId":4,"username":"bob"}]})";

} // namespace

TEST(Friends, TheListComesThroughTheCacheAndACacheOkWithoutACopyChangesNothing)
{
    SocialFixture<FriendMethods> fixture;
    // Nothing stored, and the server says the stored copy holds: the promise fails rather than using nothing.
    fixture.server.On("friends/listFriends", QByteArray(R"({"status":"CACHE_OK"})"));
    const auto nothing = fixture.module.GetFriendshipList();
    fixture.Settle(nothing);
    EXPECT_TRUE(nothing.IsRejected());
    // With no stored copy there is no key to offer, so the request carries an empty one.
    EXPECT_TRUE(fixture.server.PostsTo("friends/listFriends").first().Text("cacheKey").isEmpty());

    fixture.server.On("friends/listFriends", FriendList);
    const FriendshipListData fresh = fixture.Wait(fixture.module.GetFriendshipList());
    ASSERT_EQ(fresh.Friends().size(), 1);
    EXPECT_EQ(fresh.Friends().first()._usernameForTag, "Ann");
    EXPECT_EQ(fresh.Friends().first()._applicationIds, QList<qint32>({41}));
    EXPECT_TRUE(fresh.HasPendingFriendRequestsReceived());
    EXPECT_FALSE(fresh.HasPendingFriendRequestsSent());

    // This reply has no users in it, so the friend read below can come only from the copy stored
    // by the previous answer.
    fixture.server.On("friends/listFriends", QByteArray(R"({"status":"CACHE_OK"})"));
    const FriendshipListData kept = fixture.Wait(fixture.module.GetFriendshipList());
    // Sending the key tells the server which copy the client holds; without it CACHE_OK would have
    // nothing to refer to.
    EXPECT_EQ(fixture.server.PostsTo("friends/listFriends").last().Text("cacheKey"), "k1");
    EXPECT_EQ(kept.Friends().first().GetUserNameStripped(), "ann");
}

TEST(Friends, FollowsAndLookUpsAnswerWithThePlayersRecordAndOnlineChecksAreNotDoubled)
{
    SocialFixture<FriendMethods> fixture;
    fixture.server.On("friends/addFriend", BackendServer::Player(3, "ann"));
    fixture.server.On("user/findFriend", BackendServer::Player(4, "bob"));
    fixture.server.On("friends/inviteFriend", QByteArray(R"({"status":"OK"})"));
    EXPECT_EQ(fixture.Wait(fixture.module.Follow(3))._userId, 3);
    EXPECT_EQ(fixture.Wait(fixture.module.FindFriend("bob"))._username, "bob");
    const Posted find = fixture.server.PostsTo("user/findFriend").first();
    // A search by name sends 0 as the user id. The match is on the raw text, so it also depends on
    // the two fields being neighbours in this order.
    EXPECT_TRUE(find.plainText.contains(R"("userId":0,"username":"bob")"));
    fixture.Wait(fixture.module.SendFriendRequest(5));
    EXPECT_TRUE(fixture.server.PostsTo("friends/inviteFriend").first().plainText.contains(R"("friendUserId":5)"));

    // The second call comes before the first has been answered and asks about the same users, so
    // it must not put another request out.
    fixture.module.CheckOnlineStatusForUsers({3, 4});
    fixture.module.CheckOnlineStatusForUsers({3, 4});
    EXPECT_EQ(fixture.executor->GetRequestsOut(), 1);
}

namespace {

// The id also forms the cache key, so thread 6 is stored with "c6". Members are 7, the player who
// logs in, and 3, the other side. The messages are JSON objects already joined by commas, and an
// empty text gives a thread without messages. Doubled braces stand for single ones in Format.
QByteArray Thread(qint64 id, qint64 updated, const QString& messages)
{
    return Format(R"({{"status":"OK","cacheKey":"c{0}","chatThreadId":{0},"lastUpdate":{1},"type":"match",
        "members":[7,3],"messages":[{2}]}})",
                  id, updated, messages)
        .toUtf8();
}

// Built by plain concatenation, so the braces are not doubled here. Empty entries give a valid,
// empty list.
QByteArray Overview(const QString& entries)
{
    return R"({"status":"OK","cacheKey":"o","chatThreadsStripped":[)" + entries.toUtf8() + "]}";
}

// An overview entry spells its fields differently from a full thread: threadMemberUserIds and
// lastUpdated, where a thread has members and lastUpdate.
QString Entry(qint64 id, qint64 updated)
{
    return Format(R"({{"chatThreadId":{0},"threadMemberUserIds":[7,3],"type":"match","lastUpdated":{1}}})", id,
                  updated);
}

// The sender is user 3, never the player. The text is inserted without escaping, so it must not
// contain quotes or backslashes.
QString Message(const QString& text, bool seen)
{
    return Format(R"({{"message":"{0}","senderUserId":3,"timestamp":1,"seenByRequestingUser":{1}}})", text,
                  seen ? "true" : "false");
}

} // namespace

TEST(Chat, UnreadMessagesAreTheUnseenOnesAfterTheLastSeenOne)
{
    SocialFixture<ChatMethods> fixture;
    struct Case {
        QList<bool> seen;
        int unread;
    };
    // Counting starts after the last seen message. In the first case that is the third one, which
    // leaves two; the unseen second message does not count because a later one was seen. With none
    // seen, the whole list is unread.
    const Case cases[] = {{{true, false, true, false, false}, 2}, {{false, false}, 2}, {{}, 0}, {{false, true}, 0}};
    for (const Case& each : cases) {
        QStringList messages;
        for (const bool seen : each.seen)
            messages.append(Message("hi", seen));
        const auto thread = FromJson<CacheableChatThread>(Thread(1, 1, messages.join(',')));
        EXPECT_EQ(ChatThread(thread, fixture.module.Requests.get(), &fixture.cache).GetUnreadMessages(), each.unread);
    }
}

TEST(Chat, AnOverviewRefreshesOnlyStaleThreadsAndDropsThoseItNoLongerLists)
{
    SocialFixture<ChatMethods> fixture;
    // The stored copy of thread 1 has the update time 5, the same as its overview entry, so it is
    // current. Thread 2 has no copy and must be fetched.
    fixture.cache.PutCacheEntry(
        std::make_shared<CacheableChatThread>(FromJson<CacheableChatThread>(Thread(1, 5, Message("cached", true)))));
    fixture.server.On("chatthread/getAllMyChatThreads", Overview(Entry(1, 5) + "," + Entry(2, 9)));
    // The handler answers with thread 2 whatever id is asked for, so the request count below is
    // what shows that thread 1 was left alone.
    fixture.server.On("chatthread/getChatThread", [](const Posted& posted) {
        return FakeServer::Reply(posted, Thread(2, 9, Message("fresh", false)));
    });
    fixture.module.OnLogin(LoginResult::Brisol(7, "s-7"));
    int refreshed = 0;
    fixture.module.OnOverviewRefresh.Subscribe(&fixture.module, [&] { ++refreshed; });

    fixture.Wait(fixture.module.RefreshAll());
    // The overview promise alone is not enough for the checks below: pumping lets the thread
    // request that follows from it, and the event, finish too.
    fixture.Pump();
    EXPECT_EQ(fixture.server.PostsTo("chatthread/getChatThread").size(), 1); // thread 1 was current
    EXPECT_EQ(refreshed, 1);
    ASSERT_EQ(fixture.module.GetAllChatThreads().size(), 2);
    EXPECT_EQ(fixture.module.GetAllChatThreads()[0]->Messages().first().Message, "cached");
    // The message of thread 1 is marked seen and that of thread 2 is not, which makes one.
    EXPECT_EQ(fixture.module.GetUnreadMessages(), 1);
    // Both threads have the type "match", so a count for another type finds nothing.
    EXPECT_EQ(fixture.module.GetUnreadMessages(QString("other")), 0);

    // A start that the server refuses stays a started thread without an id.
    fixture.server.Refuse("chatthread/startNewChatThread", "internal error");
    const auto started = fixture.module.StartNewChatThread({.Recipients = {3}, .Type = "match"});
    // Thread 1 is missing from this overview and goes. The started thread is missing as well, but
    // it has no id that an overview could list, so its absence there must not remove it.
    fixture.server.On("chatthread/getAllMyChatThreads", Overview(Entry(2, 9)));
    fixture.Wait(fixture.module.RefreshAll());
    ASSERT_EQ(fixture.module.GetAllChatThreads().size(), 2); // thread 2 and the started one
    EXPECT_EQ(fixture.module.GetAllChatThreads()[1], started);

    // An answer without the list counts as an empty one, so thread 2 goes too.
    fixture.server.On("chatthread/getAllMyChatThreads", QByteArray(R"({"status":"OK"})"));
    fixture.Wait(fixture.module.RefreshAll());
    EXPECT_EQ(fixture.module.GetAllChatThreads(), QList<ChatMethods::ThreadPointer>({started}));
    // The two later refreshes removed threads but fetched none, and the event was not raised
    // again.
    EXPECT_EQ(refreshed, 1);
}

TEST(Chat, MessagesOfAStartedThreadWaitForItsIdAndGoInTheOrderWritten)
{
    SocialFixture<ChatMethods> fixture;
    fixture.module.OnLogin(LoginResult::Brisol(7, "s-7"));
    // The id 6 reaches the client with this reply, so whatever is written before it arrives has to
    // be held back.
    fixture.server.On("chatthread/startNewChatThread", [](const Posted& posted) {
        return FakeServer::Reply(posted, Thread(6, 1, Message("hello", true)));
    });
    QStringList sent;
    fixture.server.On("chatthread/sendMessageToThread", [&](const Posted& posted) {
        sent.append(posted.Text("message"));
        return FakeServer::Reply(posted, Thread(6, 2, Message("hello", true)));
    });

    const auto thread = fixture.module.StartNewChatThread({.Recipients = {3}, .FirstMessage = "hello"});
    // The thread is handed out before the server answers: it has no id yet but already shows its
    // first message under the player's own id, which is known from the login.
    EXPECT_FALSE(thread->Id());
    EXPECT_EQ(thread->Messages().first().SenderUserId, 7);
    const auto first = thread->SendMessage("one");
    const auto second = thread->SendSystemMessage("two");
    // A system message appears locally at once, with -1 in place of a user id.
    EXPECT_EQ(thread->Messages().last().SenderUserId, -1);
    // While the thread has no id there is nothing the server could mark, so the call resolves on
    // the spot. The path check further down shows that no request is sent later either.
    EXPECT_TRUE(thread->MarkAsRead().IsResolved());
    // Waiting for the second message alone is deliberate: if the first is resolved by then, they
    // went one after the other.
    fixture.Wait(second);
    EXPECT_TRUE(first.IsResolved());
    EXPECT_EQ(sent, QStringList({"one", "two"}));
    EXPECT_EQ(thread->Id()->LongId(), 6);
    EXPECT_FALSE(fixture.server.Paths().contains("chatthread/markThreadAsRead"));

    // The same id now answers from the module; an id it does not hold is asked for.
    EXPECT_EQ(fixture.Wait(fixture.module.GetChatThread(ChatThreadId::Create(6))), thread);
    EXPECT_EQ(fixture.module.GetChatThreadsWithUser(3).size(), 1);
}

TEST(Chat, ACacheOkForAThreadWithNoStoredCopyIsRejectedAndChangesNothing)
{
    SocialFixture<ChatMethods> fixture;
    fixture.module.OnLogin(LoginResult::Brisol(7, "s-7"));
    fixture.server.On("chatthread/getChatThread", QByteArray(R"({"status":"CACHE_OK"})"));
    const auto missing = fixture.module.GetChatThread(ChatThreadId::Create(9));
    fixture.Settle(missing);
    EXPECT_TRUE(missing.IsRejected());
    // A failed look-up must not leave an empty thread behind in the module's list.
    EXPECT_TRUE(fixture.module.GetAllChatThreads().isEmpty());
}

TEST(Chat, APushUnderChatsRefreshesTheOverviewAndOnlyTheLatestLoginListens)
{
    SocialFixture<ChatMethods> fixture;
    // With an empty overview no thread fetches follow, so the push leads to a single request.
    fixture.server.On("chatthread/getAllMyChatThreads", Overview(""));
    fixture.module.OnLogin(LoginResult::Brisol(7, "s-7"));
    fixture.module.OnLogin(LoginResult::Brisol(7, "s-8"));
    // With the automatic refresh off, the request counted below can be put down to the push.
    fixture.module.PauseAutomaticRefresh();
    EXPECT_FALSE(fixture.module.IsAutomaticRefreshEnabled());
    CapturedLog log;
    // The path names one thread, yet lying under "chats" is enough to refresh the whole overview.
    fixture.pushes.ProcessMessage("NOTIFY_OBSERVABLE",
                                  R"({"type":"NOTIFY_OBSERVABLE","observablePath":"chats/chatThread/6"})");
    fixture.Pump();
    EXPECT_EQ(fixture.server.PostsTo("chatthread/getAllMyChatThreads").size(), 1);
    // The first login's refresher would have asked too, and been refused as a duplicate.
    EXPECT_FALSE(log.Contains("Cannot queue duplicate"));
}
