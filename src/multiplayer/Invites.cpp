/*
 * Turns wire invitations into room views; a missing inviter or invitee becomes a default
 * participant, so either pointer can be dereferenced. The record's room must be present.
 */
#include "multiplayer/Invites.h"

#include "multiplayer/RoomFromBrisolConnector.h"

ReceivedInvite::ReceivedInvite(const MultiplayerReceivedInvite& invite)
    : Room(std::make_shared<RoomFromBrisolConnector>(*invite.room)),
      Inviter(std::make_shared<RoomParticipant>(invite.inviter ? *invite.inviter : MultiplayerRoomParticipant()))
{
}

SentInvite::SentInvite(const MultiplayerSentInvite& invite)
    : Room(std::make_shared<RoomFromBrisolConnector>(*invite.room)),
      Invitee(std::make_shared<RoomParticipant>(invite.invitee ? *invite.invitee : MultiplayerRoomParticipant()))
{
}
