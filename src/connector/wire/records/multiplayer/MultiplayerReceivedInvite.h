#pragma once

#include "connector/wire/records/multiplayer/MultiplayerRoom.h"
#include "connector/wire/records/multiplayer/MultiplayerRoomParticipant.h"

/// An invitation to the user.
struct MultiplayerReceivedInvite {
    std::shared_ptr<MultiplayerRoom> room;
    std::shared_ptr<MultiplayerRoomParticipant> inviter;

    QString ToString() const;

    void Members(JsonMembers& member)
    {
        member("room", room);
        member("inviter", inviter);
    }
};
