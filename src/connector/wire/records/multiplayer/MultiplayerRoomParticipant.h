#pragma once

#include "connector/wire/records/KeyValue.h"

/// One participant of a room.
struct MultiplayerRoomParticipant {
    qint64 userId = 0;
    QString username;
    QString usernameForTag;
    QString usernameDigitTag;
    qint32 avatarId = 0;
    QString avatarUrl;
    QString publicReadState;
    QString publicWriteState;
    QList<KeyValue> metadata;

    QString ToString() const;

    void Members(JsonMembers& member)
    {
        member("userId", userId);
        member("username", username);
        member("usernameForTag", usernameForTag);
        member("usernameDigitTag", usernameDigitTag);
        member("avatarId", avatarId);
        member("avatarUrl", avatarUrl);
        member("publicReadState", publicReadState);
        member("publicWriteState", publicWriteState);
        member("metadata", metadata);
    }
};
