/*
 * Sends the friend requests and turns the answers into player data for the game. FriendMethods is
 * the layer callers use, and FriendsRequests builds each request and sends it. Two separate sets
 * of calls exist: friendships, which are invited, accepted, declined and terminated, and
 * following, which needs no acceptance call here. Only the friend list goes through the cache; the
 * other answers go straight back to the caller.
 */
#include "backend/social/FriendMethods.h"

#include "connector/BrisolCache.h"

namespace {

// Keeps the order of the users and gives an empty list for an empty one.
QList<CorePlayerData> Players(const QList<User>& users)
{
    QList<CorePlayerData> players;
    for (const User& user : users) {
        CorePlayerData player;
        player.Set(user);
        players.append(player);
    }
    return players;
}

// Makes a user with just the fields that fill sets; the rest keep their defaults. FindFriend fills
// in the name, AddFriend and RemoveFriend the id.
std::shared_ptr<SessionUser> UserWith(const std::function<void(SessionUser&)>& fill)
{
    auto user = std::make_shared<SessionUser>();
    fill(*user);
    return user;
}

} // namespace

// Converts all three lists once, at construction. A later change on the server shows up only in a
// new object from GetFriendshipList.
FriendshipListData::FriendshipListData(const CacheableFriendshipList& list)
    : _friends(Players(list.users)),
      _pendingFriendRequestsReceived(Players(list.pendingFriendshipRequestsReceived)),
      _pendingFriendRequestsSent(Players(list.pendingFriendshipRequestsSent))
{
}

auto FriendsRequests::InviteToFriendship(qint64 friendUserId) const -> Answer<RequestInviteToFriendship>
{
    return WithFriend<RequestInviteToFriendship>(friendUserId);
}

auto FriendsRequests::AcceptFriendshipInvite(qint64 friendUserId) const -> Answer<RequestAcceptFriendshipInvite>
{
    return WithFriend<RequestAcceptFriendshipInvite>(friendUserId);
}

auto FriendsRequests::DeclineFriendshipInvite(qint64 friendUserId) const -> Answer<RequestDeclineFriendshipInvite>
{
    return WithFriend<RequestDeclineFriendshipInvite>(friendUserId);
}

auto FriendsRequests::TerminateFriendship(qint64 friendUserId) const -> Answer<RequestTerminateFriendship>
{
    return WithFriend<RequestTerminateFriendship>(friendUserId);
}

// Passes on the keys of the stored list, so the server can confirm it instead of sending it again.
auto FriendsRequests::ListFriends(const std::shared_ptr<CacheableFriendshipList>& cached) const
    -> Answer<RequestListFriends>
{
    RequestListFriends request;
    request.CopyCacheKeys(cached);
    return Send(std::move(request));
}

// Asks about all the given users in a single request.
auto FriendsRequests::CheckOnlineStatusForUsers(const QList<qint64>& friendUserIds) const
    -> Answer<RequestCheckOnlineStatusForUsers>
{
    RequestCheckOnlineStatusForUsers request;
    request.friendsToCheck = friendUserIds;
    return Send(std::move(request));
}

// Looks the player up by name, unlike the other calls for a single user, which take an id.
auto FriendsRequests::FindFriend(const QString& friendUsername) const -> Answer<RequestFindFriend>
{
    RequestFindFriend request;
    request.user = UserWith([&](SessionUser& user) { user.username = friendUsername; });
    return Send(std::move(request));
}

auto FriendsRequests::AddFriend(qint64 userId) const -> Answer<RequestAddFriend>
{
    RequestAddFriend request;
    request.user = UserWith([&](SessionUser& user) { user.userId = userId; });
    return Send(std::move(request));
}

auto FriendsRequests::RemoveFriend(qint64 userId) const -> Answer<RequestRemoveFriend>
{
    RequestRemoveFriend request;
    request.user = UserWith([&](SessionUser& user) { user.userId = userId; });
    return Send(std::move(request));
}

// Returns the server's answer as it is and leaves the stored friend list alone; call
// GetFriendshipList afterwards to see the effect. The same holds for accepting, declining and
// terminating.
Promise<std::shared_ptr<Response>> FriendMethods::SendFriendRequest(qint64 friendUserId)
{
    return Requests->InviteToFriendship(friendUserId);
}

Promise<std::shared_ptr<Response>> FriendMethods::AcceptFriendRequest(qint64 friendUserId)
{
    return Requests->AcceptFriendshipInvite(friendUserId);
}

Promise<std::shared_ptr<Response>> FriendMethods::DeclineFriendRequest(qint64 friendUserId)
{
    return Requests->DeclineFriendshipInvite(friendUserId);
}

Promise<std::shared_ptr<Response>> FriendMethods::TerminateFriendship(qint64 friendUserId)
{
    return Requests->TerminateFriendship(friendUserId);
}

// Asks the server on every call, even when a list is stored. The stored list only supplies the
// cache keys and the content when the server confirms that it is current.
Promise<FriendshipListData> FriendMethods::GetFriendshipList()
{
    // The identifier comes from an empty list, so the lookup works only as long as the identifier
    // does not depend on the list's contents.
    const auto cached =
        BrisolCache->GetCacheEntry<CacheableFriendshipList>(CacheableFriendshipList().CacheIdentifier());
    return Requests->ListFriends(cached).Then(this, [this](const std::shared_ptr<CacheableFriendshipList>& answer) {
        // Must come before the conversion: an answer that merely confirms the stored list needs
        // the cache to supply the users.
        const auto list = BrisolCache->DoCache(answer);
        if (!list)
            return Promise<FriendshipListData>::Rejected(
                Exception("The server kept the stored friend list, but none is stored"));
        return Promise<FriendshipListData>::Resolved(FriendshipListData(*list));
    });
}

Promise<std::shared_ptr<OnlineStatusResponse>>
FriendMethods::CheckOnlineStatusForUsers(const QList<qint64>& friendUserIds)
{
    return Requests->CheckOnlineStatusForUsers(friendUserIds);
}

// Shared by FindFriend, Follow and Unfollow, whose requests all answer with a single user. A
// failed request produces no player.
Promise<CorePlayerData> FriendMethods::ToPlayer(const Promise<std::shared_ptr<SessionUser>>& answer)
{
    return answer.Then(this, [](const std::shared_ptr<SessionUser>& user) {
        CorePlayerData player;
        player.Set(*user);
        return player;
    });
}

Promise<CorePlayerData> FriendMethods::FindFriend(const QString& friendUsername)
{
    return ToPlayer(Requests->FindFriend(friendUsername));
}

// Following uses AddFriend, not InviteToFriendship, so it starts no friendship request that the
// other player would have to accept.
Promise<CorePlayerData> FriendMethods::Follow(qint64 userId)
{
    return ToPlayer(Requests->AddFriend(userId));
}

// The counterpart of Follow; a friendship is ended with TerminateFriendship instead.
Promise<CorePlayerData> FriendMethods::Unfollow(qint64 userId)
{
    return ToPlayer(Requests->RemoveFriend(userId));
}
