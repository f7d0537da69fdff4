#pragma once

#include "connector/wire/records/multiplayer/MatchmakingResponse.h"
#include "multiplayer/IRoom.h"

/// What a matchmaker answered: the room it placed the player in, when there is one, and the rooms it changed.
struct MatchmakingResult {
    explicit MatchmakingResult(const MatchmakingResponse& response);

    QString Status;
    QString RoomId;
    QString MatchId;
    QList<std::shared_ptr<IRoom>> UpdatedRooms;
};
