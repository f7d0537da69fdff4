#pragma once

#include "backend/CorePlayerData.h"
#include "backend/CorvaneMethods.h"
#include "backend/CorvaneRequests.h"
#include "connector/wire/records/requests/friends/RequestAcceptFriendshipInvite.h"
#include "connector/wire/records/requests/friends/RequestAddFriend.h"
#include "connector/wire/records/requests/friends/RequestCheckOnlineStatusForUsers.h"
#include "connector/wire/records/requests/friends/RequestDeclineFriendshipInvite.h"
#include "connector/wire/records/requests/friends/RequestInviteToFriendship.h"
#include "connector/wire/records/requests/friends/RequestListFriends.h"
#include "connector/wire/records/requests/friends/RequestRemoveFriend.h"
#include "connector/wire/records/requests/friends/RequestTerminateFriendship.h"
#include "connector/wire/records/requests/user/RequestFindFriend.h"

/// The player's friends and the invitations pending both ways, as players' records.
class FriendshipListData {
public:
    FriendshipListData() = default;
    explicit FriendshipListData(const CacheableFriendshipList& list);

    const QList<CorePlayerData>& Friends() const { return _friends; }
    const QList<CorePlayerData>& PendingFriendRequestsReceived() const { return _pendingFriendRequestsReceived; }
    const QList<CorePlayerData>& PendingFriendRequestsSent() const { return _pendingFriendRequestsSent; }
    bool HasFriends() const { return !_friends.isEmpty(); }
    bool HasPendingFriendRequestsReceived() const { return !_pendingFriendRequestsReceived.isEmpty(); }
    bool HasPendingFriendRequestsSent() const { return !_pendingFriendRequestsSent.isEmpty(); }

private:
    QList<CorePlayerData> _friends;
    QList<CorePlayerData> _pendingFriendRequestsReceived;
    QList<CorePlayerData> _pendingFriendRequestsSent;
};

/// The friendship calls.
class FriendsRequests : public CorvaneRequests {
public:
    using CorvaneRequests::CorvaneRequests;

    Answer<RequestInviteToFriendship> InviteToFriendship(qint64 friendUserId) const;
    Answer<RequestAcceptFriendshipInvite> AcceptFriendshipInvite(qint64 friendUserId) const;
    Answer<RequestDeclineFriendshipInvite> DeclineFriendshipInvite(qint64 friendUserId) const;
    Answer<RequestTerminateFriendship> TerminateFriendship(qint64 friendUserId) const;
    /// Names the stored copy, when there is one.
    Answer<RequestListFriends> ListFriends(const std::shared_ptr<CacheableFriendshipList>& cached) const;
    Answer<RequestCheckOnlineStatusForUsers> CheckOnlineStatusForUsers(const QList<qint64>& friendUserIds) const;
    Answer<RequestFindFriend> FindFriend(const QString& friendUsername) const;
    Answer<RequestAddFriend> AddFriend(qint64 userId) const;
    Answer<RequestRemoveFriend> RemoveFriend(qint64 userId) const;

private:
    template <class R>
    Answer<R> WithFriend(qint64 friendUserId) const
    {
        R request;
        request.friendUserId = friendUserId;
        return Send(std::move(request));
    }
};

/// Friendships on the server: invitations and their answers, one-way follows, a player found by name, online
/// statuses, and the friend list through the response cache.
class FriendMethods : public CorvaneMethods<FriendsRequests> {
public:
    void OnLogin(const LoginResult&) override {}
    void OnLogout(bool) override {}

    Promise<std::shared_ptr<Response>> SendFriendRequest(qint64 friendUserId);
    Promise<std::shared_ptr<Response>> AcceptFriendRequest(qint64 friendUserId);
    Promise<std::shared_ptr<Response>> DeclineFriendRequest(qint64 friendUserId);
    Promise<std::shared_ptr<Response>> TerminateFriendship(qint64 friendUserId);
    /// Rejected, with nothing changed, when the server says the stored copy holds but none is stored.
    Promise<FriendshipListData> GetFriendshipList();
    /// A second call with the same list while the first waits is refused by the queue and never settles.
    Promise<std::shared_ptr<OnlineStatusResponse>> CheckOnlineStatusForUsers(const QList<qint64>& friendUserIds);
    Promise<CorePlayerData> FindFriend(const QString& friendUsername);
    Promise<CorePlayerData> Follow(qint64 userId);
    Promise<CorePlayerData> Unfollow(qint64 userId);

private:
    Promise<CorePlayerData> ToPlayer(const Promise<std::shared_ptr<SessionUser>>& answer);
};
