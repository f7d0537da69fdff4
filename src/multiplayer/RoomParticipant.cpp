/*
 * Builds a participant from either a room record or a user record, and compares participants by
 * value. Equality and hash use the same members and both leave out Metadata, so a member added to
 * one belongs in the other as well.
 */
#include "multiplayer/RoomParticipant.h"

#include "connector/wire/Utils.h"

RoomParticipant::RoomParticipant(const MultiplayerRoomParticipant& record)
    : userId(record.userId),
      Username(record.username),
      UsernameDigitTag(record.usernameDigitTag),
      UsernameForTag(record.usernameForTag),
      AvatarId(record.avatarId),
      AvatarUrl(record.avatarUrl),
      PublicReadState(record.publicReadState),
      PublicWriteState(record.publicWriteState),
      Metadata(wire::Utils::ToDictionary(record.metadata))
{
}

// A user record fills no Metadata here, so it stays absent.
RoomParticipant::RoomParticipant(const User& user)
    : userId(user.userId),
      Username(user.username),
      UsernameDigitTag(user.userNameDigitTag),
      UsernameForTag(user.userNameForTag),
      AvatarId(user.avatarId2),
      AvatarUrl(user.applicationAvatarUrl),
      PublicReadState(user.publicClientReadState),
      PublicWriteState(user.publicClientReadWriteState)
{
}

bool RoomParticipant::Equals(const IParticipant* other) const
{
    if (other == this)
        return true;
    const auto* participant = dynamic_cast<const RoomParticipant*>(other);
    // The cast yields null for a null argument or another kind of participant. The typeid test
    // also rejects a class derived from RoomParticipant, so that a.Equals(b) and b.Equals(a)
    // agree.
    if (!participant || typeid(*participant) != typeid(*this))
        return false;
    return userId == participant->userId && Username == participant->Username &&
           UsernameDigitTag == participant->UsernameDigitTag && UsernameForTag == participant->UsernameForTag &&
           AvatarId == participant->AvatarId && AvatarUrl == participant->AvatarUrl &&
           PublicReadState == participant->PublicReadState && PublicWriteState == participant->PublicWriteState;
}

int RoomParticipant::GetHashCode() const
{
    const auto text = [](const QString& value) { return value.isNull() ? 0 : int(qHash(value)); };
    int hash = int(qHash(userId));
    // Multiplying before each step makes the order of the members count, so swapping two texts
    // normally changes the hash.
    for (int member : {text(Username), text(UsernameDigitTag), text(UsernameForTag), int(AvatarId), text(AvatarUrl),
                       text(PublicReadState), text(PublicWriteState)})
        hash = (hash * 397) ^ member;
    return hash;
}
