#include "connector/wire/ServerError.h"
#include "connector/wire/records/social/CacheableChatThread.h"
#include "connector/wire/records/social/CacheableChatThreadOverviewList.h"
#include "connector/wire/records/social/CacheableFriendshipList.h"
#include "connector/wire/records/social/OnlineStatusResponse.h"
#include "engine/core/Format.h"
#include "server/GameServer.h"
#include "server/Handlers.h"
#include "server/Users.h"

namespace {

enum FriendState { Following = 1, Invited = 2 };

constexpr qint64 OnlineWindow = 5 * 60 * 1000;
constexpr int MessagesShown = 100;
constexpr int LongestMessage = 1000;
constexpr int LargestThread = 10;
/// A player's share of friendships and chats: whom they follow or invited, the invitations waiting for them (which
/// anyone may send), the threads listed, the threads the same players keep and the messages a thread keeps.
constexpr int MostFriends = 500;
constexpr int MostInvitationsWaiting = 100;
constexpr int MostThreads = 200;
constexpr int ThreadsOfTheSamePlayers = 3;
constexpr int MessagesKept = 2 * MessagesShown;

/// Tells the other player's client, once the change is committed, that this data changed.
void Notify(Call& call, qint64 userId, const QString& path)
{
    PushBox& pushes = call.server.Pushes();
    call.afterCommit.push_back([&pushes, userId, path] { pushes.NotifyObservable(userId, path); });
}

qint64 OtherUser(Call& call, qint64 userId)
{
    if (userId == call.userId || !Users::Exists(call, userId))
        throw Refusal(ServerError::USER_NOT_FOUND, "");
    return userId;
}

bool HasBlocked(Call& call, qint64 userId, qint64 other)
{
    Query query(call.db, "SELECT 1 FROM blocks WHERE userId = ? AND blockedId = ?", userId, other);
    return query.Next();
}

void SetFriend(Call& call, qint64 userId, qint64 friendId, FriendState state)
{
    Query(call.db, "INSERT OR REPLACE INTO friends (userId, friendId, state) VALUES (?, ?, ?)", userId, friendId,
          int(state))
        .Run();
}

void Unfriend(Call& call, qint64 userId, qint64 friendId)
{
    Query(call.db, "DELETE FROM friends WHERE userId = ? AND friendId = ?", userId, friendId).Run();
}

int StateOf(Call& call, qint64 userId, qint64 friendId)
{
    Query query(call.db, "SELECT state FROM friends WHERE userId = ? AND friendId = ?", userId, friendId);
    return query.Next() ? int(query.Integer(0)) : 0;
}

QList<User> UsersOf(Call& call, const char* sql)
{
    QList<User> users;
    Query query(call.db, sql, call.userId, MostFriends);
    while (query.Next())
        users.append(Users::Public(call, query.Integer(0)));
    return users;
}

JsonValue ListFriends(Call& call)
{
    CacheableFriendshipList list;
    list.users = UsersOf(call, "SELECT friendId FROM friends WHERE userId = ? AND state = 1 ORDER BY friendId LIMIT ?");
    list.pendingFriendshipRequestsReceived =
        UsersOf(call, "SELECT userId FROM friends WHERE friendId = ? AND state = 2 ORDER BY userId LIMIT ?");
    list.pendingFriendshipRequestsSent =
        UsersOf(call, "SELECT friendId FROM friends WHERE userId = ? AND state = 2 ORDER BY friendId LIMIT ?");
    list.cacheKey = "friends_" + QString::number(call.userId);
    list.cacheTimestamp = QString::number(call.now);
    return Answer(list);
}

/// Refuses a friendship past the player's share.
void CheckFriendsRoom(Call& call, qint64 other)
{
    Query held(call.db, "SELECT COUNT(*), SUM(friendId = ?) FROM friends WHERE userId = ?", other, call.userId);
    held.Next();
    if (held.Integer(0) >= MostFriends && held.Integer(1) == 0)
        throw Refusal(ServerError::INVALID_REQUEST, Format("A player has at most {0} friends", MostFriends));
}

JsonValue AddFriend(Call& call)
{
    const qint64 other = OtherUser(call, call.Member<User>("user").userId);
    CheckFriendsRoom(call, other);
    SetFriend(call, call.userId, other, Following);
    Notify(call, other, "friends/friendList");
    SessionUser answer;
    static_cast<User&>(answer) = Users::Public(call, other);
    return Answer(answer);
}

JsonValue RemoveFriend(Call& call)
{
    const qint64 other = call.Member<User>("user").userId;
    Unfriend(call, call.userId, other);
    Notify(call, other, "friends/friendList");
    SessionUser answer;
    if (Users::Exists(call, other))
        static_cast<User&>(answer) = Users::Public(call, other);
    return Answer(answer);
}

JsonValue Invite(Call& call)
{
    const qint64 other = OtherUser(call, call.Member<qint64>("friendUserId"));
    // A player who blocked the caller never hears of the invitation; the caller is not told so.
    CheckFriendsRoom(call, other);
    // Past the invitations waiting for a player, more are dropped unheard, as a block's are.
    Query waiting(call.db, "SELECT COUNT(*) FROM friends WHERE friendId = ? AND state = 2", other);
    waiting.Next();
    if (!HasBlocked(call, other, call.userId) && StateOf(call, call.userId, other) != Following &&
        waiting.Integer(0) < MostInvitationsWaiting) {
        SetFriend(call, call.userId, other, Invited);
        Notify(call, other, "friends/friendList");
    }
    return Answer(Response{});
}

JsonValue Accept(Call& call)
{
    const qint64 other = call.Member<qint64>("friendUserId");
    if (StateOf(call, other, call.userId) != Invited)
        throw Refusal(ServerError::ENTITY_NOT_FOUND, "No such invitation");
    SetFriend(call, call.userId, other, Following);
    SetFriend(call, other, call.userId, Following);
    Notify(call, other, "friends/friendList");
    return Answer(Response{});
}

JsonValue Decline(Call& call)
{
    const qint64 other = call.Member<qint64>("friendUserId");
    if (StateOf(call, other, call.userId) == Invited)
        Unfriend(call, other, call.userId);
    Notify(call, other, "friends/friendList");
    return Answer(Response{});
}

JsonValue Terminate(Call& call)
{
    const qint64 other = call.Member<qint64>("friendUserId");
    Unfriend(call, call.userId, other);
    Unfriend(call, other, call.userId);
    Notify(call, other, "friends/friendList");
    return Answer(Response{});
}

JsonValue CheckOnline(Call& call)
{
    call.ReadsWhenPlayersWereSeen();
    const auto ids = call.List<qint64>("friendsToCheck", 500);
    OnlineStatusResponse response;
    for (qint64 id : ids) {
        Query seen(call.db, "SELECT lastSeen FROM users WHERE id = ?", id);
        if (!seen.Next())
            continue;
        OnlineStatus status;
        status.userId = id;
        const qint64 since = std::max<qint64>(0, call.now - seen.Integer(0));
        status.online = seen.Integer(0) > 0 && since < OnlineWindow;
        status.timeSinceLastSeen = since;
        response.onlineStatuses.append(status);
    }
    return Answer(response);
}

QList<qint64> MembersOf(Call& call, qint64 threadId)
{
    QList<qint64> members;
    Query query(call.db, "SELECT userId FROM chatMembers WHERE threadId = ? ORDER BY userId", threadId);
    while (query.Next())
        members.append(query.Integer(0));
    return members;
}

void RequireMember(Call& call, qint64 threadId)
{
    if (!MembersOf(call, threadId).contains(call.userId))
        throw Refusal(ServerError::WRONG_USER, "Not a member of that thread");
}

JsonValue Thread(Call& call, qint64 threadId)
{
    CacheableChatThread thread;
    thread.ChatThreadId = threadId;
    thread.Type = "private";
    thread.MembersList = MembersOf(call, threadId);
    Query updated(call.db, "SELECT updated FROM chatThreads WHERE id = ?", threadId);
    thread.LastUpdated = updated.Next() ? updated.Integer(0) : 0;
    Query read(call.db, "SELECT lastRead FROM chatMembers WHERE threadId = ? AND userId = ?", threadId, call.userId);
    const qint64 lastRead = read.Next() ? read.Integer(0) : 0;
    Query messages(call.db,
                   "SELECT id, senderId, message, created FROM (SELECT * FROM chatMessages WHERE threadId = ? ORDER "
                   "BY id DESC LIMIT ?) ORDER BY id",
                   threadId, MessagesShown);
    while (messages.Next()) {
        ChatThreadMessage message;
        message.Message = messages.Text(2);
        message.SenderUserId = messages.Integer(1);
        message.Timestamp = messages.Integer(3);
        message.SeenByRequestingUser = messages.Integer(0) <= lastRead || message.SenderUserId == call.userId;
        thread.MessagesList.append(message);
    }
    thread.cacheKey = CacheableChatThread::GetCachedIdentifier(threadId);
    thread.cacheTimestamp = QString::number(thread.LastUpdated);
    return Answer(thread);
}

/// A player's message; the server's own messages never come from a client, whatever it says of them.
void Post(Call& call, qint64 threadId, const QString& text)
{
    if (text.trimmed().isEmpty() || text.size() > LongestMessage)
        throw Refusal(ServerError::INTERNAL_ERROR, "A message holds 1 to 1000 characters");
    // A message of nothing but invisible characters, or with controls in it, shows as nothing or as something else.
    for (QChar c : text)
        if (c.category() == QChar::Other_Control && c != '\n')
            throw Refusal(ServerError::INVALID_REQUEST, "A message holds no control characters");
    if (!Bounds::ShowsSomething(text))
        throw Refusal(ServerError::INVALID_REQUEST, "A message shows at least one letter, digit or sign");
    if (Bounds::HasDirectionControl(text))
        throw Refusal(ServerError::INVALID_REQUEST, "A message holds no characters that change the direction of text");
    if (call.Member<bool>("system"))
        throw Refusal(ServerError::INVALID_REQUEST, "Only the server writes system messages");
    Query(call.db, "INSERT INTO chatMessages (threadId, senderId, message, system, created) VALUES (?, ?, ?, ?, ?)",
          threadId, call.userId, text, false, call.now)
        .Run();
    const qint64 messageId = LastInsertId(call.db);
    // Older messages than a thread shows are no longer kept.
    Query(call.db,
          "DELETE FROM chatMessages WHERE threadId = ? AND id <= (SELECT id FROM chatMessages WHERE threadId = ? ORDER "
          "BY id DESC LIMIT 1 OFFSET ?)",
          threadId, threadId, MessagesKept)
        .Run();
    Query(call.db, "UPDATE chatThreads SET updated = ? WHERE id = ?", call.now, threadId).Run();
    Query(call.db, "UPDATE chatMembers SET lastRead = ? WHERE threadId = ? AND userId = ?", messageId, threadId,
          call.userId)
        .Run();
    for (qint64 member : MembersOf(call, threadId))
        if (member != call.userId && !HasBlocked(call, member, call.userId))
            Notify(call, member, "chats/chatThread/" + QString::number(threadId));
}

JsonValue StartThread(Call& call)
{
    QList<qint64> members = call.List<qint64>("recipientUserIds", LargestThread);
    members.removeAll(call.userId);
    std::ranges::sort(members);
    members.erase(std::unique(members.begin(), members.end()), members.end());
    if (members.isEmpty() || members.size() >= LargestThread)
        throw Refusal(ServerError::INTERNAL_ERROR, "A thread has 1 to 9 other members");
    for (qint64 member : members)
        OtherUser(call, member);
    members.append(call.userId);
    std::ranges::sort(members);

    // The same players keep a few threads at most: past those, the newest of theirs takes the message, so that no
    // player fills another's list of threads.
    qint64 threadId = 0;
    QList<qint64> same;
    Query mine(call.db, "SELECT threadId FROM chatMembers WHERE userId = ? ORDER BY threadId", call.userId);
    while (mine.Next())
        if (MembersOf(call, mine.Integer(0)) == members)
            same.append(mine.Integer(0));
    if (!same.isEmpty() && (call.Member<bool>("tryFindExistingThread") || same.size() >= ThreadsOfTheSamePlayers))
        threadId = call.Member<bool>("tryFindExistingThread") ? same.first() : same.last();
    if (threadId == 0) {
        Query held(call.db, "SELECT COUNT(*) FROM chatMembers WHERE userId = ?", call.userId);
        held.Next();
        if (held.Integer(0) >= MostThreads)
            throw Refusal(ServerError::INVALID_REQUEST, Format("A player is in at most {0} threads", MostThreads));
        Query(call.db, "INSERT INTO chatThreads (created, updated) VALUES (?, ?)", call.now, call.now).Run();
        threadId = LastInsertId(call.db);
        for (qint64 member : members)
            Query(call.db, "INSERT INTO chatMembers (threadId, userId) VALUES (?, ?)", threadId, member).Run();
    }
    const QString message = call.Member<QString>("message");
    if (!message.isEmpty())
        Post(call, threadId, message);
    return Thread(call, threadId);
}

JsonValue SendMessage(Call& call)
{
    const qint64 threadId = call.Member<qint64>("chatThreadId");
    RequireMember(call, threadId);
    Post(call, threadId, call.Text("message", LongestMessage));
    return Thread(call, threadId);
}

JsonValue GetThread(Call& call)
{
    const qint64 threadId = call.Member<qint64>("chatThreadId");
    RequireMember(call, threadId);
    return Thread(call, threadId);
}

JsonValue MarkRead(Call& call)
{
    const qint64 threadId = call.Member<qint64>("chatThreadId");
    RequireMember(call, threadId);
    Query(call.db,
          "UPDATE chatMembers SET lastRead = (SELECT COALESCE(MAX(id), 0) FROM chatMessages WHERE threadId = ?) "
          "WHERE threadId = ? AND userId = ?",
          threadId, threadId, call.userId)
        .Run();
    return Answer(Response{});
}

JsonValue AllThreads(Call& call)
{
    CacheableChatThreadOverviewList list;
    Query query(call.db,
                "SELECT t.id, t.updated FROM chatThreads t JOIN chatMembers m ON m.threadId = t.id WHERE m.userId = ? "
                "ORDER BY t.updated DESC LIMIT ?",
                call.userId, MostThreads);
    while (query.Next()) {
        ChatThreadStripped thread;
        thread.ChatThreadId = query.Integer(0);
        thread.LastUpdated = query.Integer(1);
        thread.Type = "private";
        thread.ThreadMemberUserIdsList = MembersOf(call, thread.ChatThreadId);
        list.ChatThreads.append(thread);
    }
    list.cacheKey = CacheableChatThreadOverviewList::GetCachedIdentifier();
    list.cacheTimestamp = QString::number(call.now);
    return Answer(list);
}

} // namespace

void AddSocialHandlers(GameServer& server)
{
    server.Route("friends/listFriends", ListFriends);
    server.Route("friends/addFriend", AddFriend);
    server.Route("friends/removeFriend", RemoveFriend);
    server.Route("friends/inviteFriend", Invite);
    server.Route("friends/acceptInvite", Accept);
    server.Route("friends/declineInvite", Decline);
    server.Route("friends/terminateFriendship", Terminate);
    server.Route("friends/checkOnlineStatus", CheckOnline);
    server.Route("chatthread/startNewChatThread", StartThread);
    server.Route("chatthread/sendMessageToThread", SendMessage);
    server.Route("chatthread/getChatThread", GetThread);
    server.Route("chatthread/markThreadAsRead", MarkRead);
    server.Route("chatthread/getAllMyChatThreads", AllThreads);
}
