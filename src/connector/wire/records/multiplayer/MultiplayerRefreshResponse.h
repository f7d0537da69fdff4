#pragma once

#include "connector/wire/CachedResponse.h"
#include "connector/wire/records/multiplayer/MultiplayerReceivedInvite.h"
#include "connector/wire/records/multiplayer/MultiplayerRoom.h"
#include "connector/wire/records/multiplayer/MultiplayerSentInvite.h"

/// The user's rooms and invitations.
struct MultiplayerRefreshResponse : CachedResponse {
    QList<std::shared_ptr<MultiplayerRoom>> rooms;
    QList<MultiplayerReceivedInvite> receivedInvites;
    QList<MultiplayerSentInvite> sentInvites;

    QString CacheIdentifier() const override { return QStringLiteral("MultiplayerRefreshResponse"); }

    /// Runs the cache on each room first, so that a room the server marked unchanged becomes the stored copy.
    void ExtraCache(BrisolCache& cache) override;
    /// The rooms, then the rooms of sent and of received invitations.
    QList<std::shared_ptr<MultiplayerRoom>> GetAllRooms() const;

    void Members(JsonMembers& member) override
    {
        CachedResponse::Members(member);
        member("rooms", rooms, JsonFlag::OneOrMany);
        member("receivedInvites", receivedInvites, JsonFlag::OneOrMany);
        member("sentInvites", sentInvites, JsonFlag::OneOrMany);
    }
};
