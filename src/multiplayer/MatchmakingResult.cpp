/*
 * Copies a matchmaker's answer and wraps its changed rooms as views, leaving out those without a
 * game state.
 */
#include "multiplayer/MatchmakingResult.h"

#include "multiplayer/RoomFromBrisolConnector.h"

MatchmakingResult::MatchmakingResult(const MatchmakingResponse& response)
    : Status(response.status), RoomId(response.roomId), MatchId(response.matchId)
{
    for (const MultiplayerRoom& room : response.updatedRooms)
        if (room.gameState)
            UpdatedRooms.append(std::make_shared<RoomFromBrisolConnector>(room));
}
