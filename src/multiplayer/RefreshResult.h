#pragma once

#include "connector/wire/records/multiplayer/MultiplayerRefreshResponse.h"
#include "multiplayer/Invites.h"

/// The player's multiplayer world: rooms, invitations received and invitations sent. A view once current is never
/// changed; every change makes a new one. Rooms are shared between views.
class RefreshResult {
public:
    /// Empty, with no server data behind it.
    RefreshResult() = default;
    /// The same elements in new lists; not Default.
    RefreshResult(const RefreshResult& other);
    /// Rooms without a game-state record are left out with a warning.
    explicit RefreshResult(const MultiplayerRefreshResponse& response);
    RefreshResult& operator=(const RefreshResult&) = delete;

    QList<std::shared_ptr<IRoom>> Rooms;
    QList<ReceivedInvite> ReceivedInvites;
    QList<SentInvite> SentInvites;
    bool Default = true;
};
