#pragma once

#include "connector/wire/CachedResponse.h"
#include "connector/wire/records/user/User.h"

/// The user's friends and pending invitations both ways.
struct CacheableFriendshipList : CachedResponse {
    QList<User> users;
    QList<User> pendingFriendshipRequestsReceived;
    QList<User> pendingFriendshipRequestsSent;

    QString CacheIdentifier() const override { return QStringLiteral("friendshipList"); }

    bool HasUsers() const { return !users.isEmpty(); }
    bool HasPendingFriendshipRequestsReceived() const { return !pendingFriendshipRequestsReceived.isEmpty(); }
    bool HasPendingFriendshipRequestsSent() const { return !pendingFriendshipRequestsSent.isEmpty(); }

    void Members(JsonMembers& member) override
    {
        CachedResponse::Members(member);
        member("users", users, JsonFlag::OneOrMany);
        member("pendingFriendshipRequestsReceived", pendingFriendshipRequestsReceived, JsonFlag::OneOrMany);
        member("pendingFriendshipRequestsSent", pendingFriendshipRequestsSent, JsonFlag::OneOrMany);
    }
};
