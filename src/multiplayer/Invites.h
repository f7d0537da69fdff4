#pragma once

#include "connector/wire/records/multiplayer/MultiplayerReceivedInvite.h"
#include "connector/wire/records/multiplayer/MultiplayerSentInvite.h"
#include "multiplayer/IRoom.h"

/// An invitation to another player's room.
struct ReceivedInvite {
    std::shared_ptr<IRoom> Room;
    std::shared_ptr<RoomParticipant> Inviter;

    ReceivedInvite(std::shared_ptr<IRoom> room, std::shared_ptr<RoomParticipant> inviter)
        : Room(std::move(room)), Inviter(std::move(inviter))
    {
    }
    /// The invite's room must be present, with a game-state record.
    explicit ReceivedInvite(const MultiplayerReceivedInvite& invite);
};

/// An invitation the player sent, one for each invitee.
struct SentInvite {
    std::shared_ptr<IRoom> Room;
    std::shared_ptr<RoomParticipant> Invitee;

    SentInvite(std::shared_ptr<IRoom> room, std::shared_ptr<RoomParticipant> invitee)
        : Room(std::move(room)), Invitee(std::move(invitee))
    {
    }
    explicit SentInvite(const MultiplayerSentInvite& invite);
};
