#pragma once

#include "connector/wire/records/multiplayer/MultiplayerRoom.h"
#include "connector/wire/records/multiplayer/MultiplayerRoomParticipant.h"

/// An invitation the user sent.
struct MultiplayerSentInvite {
    std::shared_ptr<MultiplayerRoom> room;
    std::shared_ptr<MultiplayerRoomParticipant> invitee;

    QString ToString() const;

    void Members(JsonMembers& member)
    {
        member("room", room);
        member("invitee", invitee);
    }
};
