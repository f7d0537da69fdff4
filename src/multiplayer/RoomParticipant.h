#pragma once

#include "connector/wire/records/multiplayer/MultiplayerRoomParticipant.h"
#include "connector/wire/records/user/User.h"
#include "multiplayer/rooms/GameState.h"

#include <optional>

/// One member of a room. Two are equal when all but their metadata are equal.
class RoomParticipant : public IParticipant {
public:
    RoomParticipant() = default;
    explicit RoomParticipant(const MultiplayerRoomParticipant& record);
    explicit RoomParticipant(const User& user);

    qint64 UserId() const override { return userId; }
    /// The avatar is the picture at AvatarUrl.
    bool UrlAvatar() const { return AvatarId == 1; }

    qint64 userId = 0;
    QString Username;
    QString UsernameDigitTag;
    QString UsernameForTag;
    qint32 AvatarId = 0;
    QString AvatarUrl;
    QString PublicReadState;
    /// The JSON of the player's public record.
    QString PublicWriteState;
    std::optional<OrderedMap<QString, QString>> Metadata;

    bool Equals(const IParticipant* other) const;
    bool operator==(const RoomParticipant& other) const { return Equals(&other); }
    int GetHashCode() const;
};

/// A player known only by user id.
class UserIdParticipant : public IParticipant {
public:
    explicit UserIdParticipant(qint64 userId) : _userId(userId) {}
    qint64 UserId() const override { return _userId; }

private:
    qint64 _userId;
};
