#pragma once

#include "backend/social/FriendMethods.h"
#include "connector/ObservableHandler.h"
#include "connector/wire/records/social/OnlineStatus.h"
#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/scene/Singleton.h"

#include <QHash>
#include <QSet>

#include <functional>
#include <memory>

class DisplayUser;

namespace Global {

/// The player's friends: one-way follows, fetched from the server and fetched again after every change, with a cache
/// of their online statuses that is asked for at most once a minute unless new players appear. Older two-way
/// requests still pending are ended and turned into follows. Every screen reaches it through Instance().
class FriendsListController : public Singleton<FriendsListController> {
    Q_OBJECT

public:
    using Callback = std::function<void(bool)>;
    using SearchCallback = std::function<void(const CorePlayerData*)>;

    /// Online statuses are asked for again only when more than this has passed.
    static constexpr qint64 OnlineCheckTicks = 600'000'000;

    FriendsListController();

    /// True after a list arrived or a rematch was dismissed; false after a list request failed.
    Event<bool> friendsRefreshed;
    Event<> onlineStatusesRefreshed;
    Event<> errorOccured;
    /// The full user name of a player followed by name.
    Event<QString> favouriteAdded;

    const FriendshipListData& FriendList() const { return _friendList; }
    /// The friends of the last list who play this game.
    const QList<qint64>& FriendUserIds() const { return userIds; }
    const QHash<qint64, std::shared_ptr<OnlineStatus>>& OnlineStatuses() const { return _onlineStatuses; }
    bool ReceivedFriendsList() const { return _receivedFriendsList; }

    bool GetOnlineStatus(qint64 userId, bool requestIfMissing);
    bool IsFriend(const QString& username) const;
    static QString CreateUserNameFromBits(const QString& friendUserName, const QString& friendID);
    /// The name a player shows others: the name they chose, "#" and their digit tag.
    static QString ShownName(const DisplayUser& user);
    static QString ShownName(const CorePlayerData& player);

    Promise<FriendshipListData> GetFriendsList();
    void RefreshFriendsList() { GetFriendsList(); }
    void NewOnlineStatusCheckList(const QList<qint64>& friendIds);
    void UpdateAllOnlineStatuses(bool forceUpdate);
    void SearchFriend(const QString& friendName, const QString& friendTagID, SearchCallback callback);
    void SendFavouriteRequest(const QString& fullUsername, const QString& addMethod, bool silent,
                              Callback callbackSuccess);
    void SendFavouriteRequestUsingDisplayUser(const DisplayUser& displayUser, const QString& addMethod,
                                              Callback callback);
    void SendFavouriteRequestDynamicLink(qint64 userID, const QString& addMethod, Callback callbackSuccess);
    void RemoveFriend(qint64 userID, const QString& username, Callback callbackSuccess);
    void TerminateFriend(qint64 userID, const QString& username, Callback callbackSuccess);
    /// Sends the follow; nothing waits for it.
    void FollowFriend(const CorePlayerData& friendData);
    void DismissRematch(const QString& fullUsername);
    void HandleError(const std::exception* error);
    /// Refreshes on pushes about the friend list, and on every room refresh outside a match.
    void Init();

    /// Whether a pending request to this player was already ended in this run.
    bool WasTerminationTried(qint64 userId) const { return _terminationsTried.contains(userId); }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static FriendMethods* Methods();
    void GetFriendsListReceived(const FriendshipListData& list);
    void AfterRemoval(Promise<CorePlayerData> answer, qint64 userID, Callback callbackSuccess);
    bool HasFriendNamed(const QString& name, Qt::CaseSensitivity sensitivity) const;
    bool HasFriendShownAs(const QString& lowerName) const;
    void CountInvitedFriend();

    bool _init = false;
    /// The push watcher of the friend list, made by Init.
    std::unique_ptr<ObservableHandler> _friendListObservableHandler;
    bool _listenToFriendUpdates = true;
    bool _listeningToFriendUpdates = false;
    bool _observing = false;
    bool _receivedFriendsList = false;
    FriendshipListData _friendList;
    QList<qint64> userIds;
    qint64 _lastOnlineCheck = 0;
    double _lastTimerRun = 0;
    QHash<qint64, std::shared_ptr<OnlineStatus>> _onlineStatuses;
    /// Pending requests whose termination was tried: each is tried once per run, so that a failure, which fetches
    /// the list again, cannot end it again and again.
    QSet<qint64> _terminationsTried;
};

} // namespace Global
