#pragma once

#include "connector/wire/CachedResponse.h"
#include "connector/wire/records/multiplayer/MultiplayerGameState.h"
#include "connector/wire/records/multiplayer/MultiplayerRoomParticipant.h"

/// A multiplayer room, cached under its id.
struct MultiplayerRoom : CachedResponse {
    QString id;
    QString type;
    QString roomStatus;
    QString visibility;
    qint64 lastUpdatedInUtc = 0;
    qint64 createdInUtc = 0;
    QList<MultiplayerRoomParticipant> participants;
    QList<MultiplayerRoomParticipant> participantHistory;
    QString gameId;
    QString gameType;
    std::shared_ptr<MultiplayerGameState> gameState;
    std::optional<qint64> chatThreadId;

    QString CacheIdentifier() const override { return id; }

    QString ToString() const;

    void Members(JsonMembers& member) override
    {
        CachedResponse::Members(member);
        member("id", id);
        member("type", type);
        member("roomStatus", roomStatus);
        member("visibility", visibility);
        member("lastUpdatedInUtc", lastUpdatedInUtc);
        member("createdInUtc", createdInUtc);
        member("participants", participants, JsonFlag::OneOrMany);
        member("participantHistory", participantHistory, JsonFlag::OneOrMany);
        member("gameId", gameId);
        member("gameType", gameType);
        member("gameState", gameState);
        member("chatThreadId", chatThreadId);
    }
};
