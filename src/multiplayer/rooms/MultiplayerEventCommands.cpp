/*
 * Replaces the invoker's byte state, testing the payload first so that a refused command creates
 * no state for a new user.
 */
#include "multiplayer/rooms/MultiplayerEventCommands.h"

namespace MultiplayerEventCommands {

void ApplyPlayerUpdate(IEngineRoom& room, qint64 invokerUserId, const IPayload& payload)
{
    if (payload.Empty())
        throw Exception("\"update_participant_state\" carries no state");
    room.MutableParticipantState(invokerUserId).SetByteArray(payload.GetByteArray());
}

} // namespace MultiplayerEventCommands
