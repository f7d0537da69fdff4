#pragma once

#include "multiplayer/rooms/BytePayloadUtil.h"
#include "multiplayer/rooms/CommonGameState.h"
#include "multiplayer/rooms/IEngineRoom.h"

/// The commands of event rooms, in which each entrant keeps a state of its own.
namespace MultiplayerEventCommands {

inline const QString GameTypeName = "event_multiplayer";
inline const QString UpdateParticipantState = "update_participant_state";

/// The entrant's state as the byte payload.
template <class TPlayerState>
std::shared_ptr<IEngineCommandRequest> CreatePlayerUpdateCommand(const TPlayerState& playerState)
{
    auto request = std::make_shared<CommonEngineCommandRequest>(UpdateParticipantState);
    request->Payload()->SetByteArray(BytePayloadUtil::ToJson(playerState));
    return request;
}

/// "update_participant_state": the invoker's byte state becomes the payload. The invocation itself is not kept in
/// the room's log. Throws for a command without a byte payload.
void ApplyPlayerUpdate(IEngineRoom& room, qint64 invokerUserId, const IPayload& payload);

} // namespace MultiplayerEventCommands
