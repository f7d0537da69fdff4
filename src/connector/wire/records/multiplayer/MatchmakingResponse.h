#pragma once

#include "connector/wire/records/Response.h"
#include "connector/wire/records/multiplayer/Match.h"
#include "connector/wire/records/multiplayer/MultiplayerRoom.h"

/// The matchmaking state (in "status"), the room and match when matched, and what changed.
struct MatchmakingResponse : Response {
    QString roomId;
    QString matchId;
    QList<Match> updatedMatches;
    QList<MultiplayerRoom> updatedRooms;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("roomId", roomId);
        member("matchId", matchId);
        member("updatedMatches", updatedMatches, JsonFlag::OneOrMany);
        member("updatedRooms", updatedRooms, JsonFlag::OneOrMany);
    }
};
