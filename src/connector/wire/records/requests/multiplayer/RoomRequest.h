#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/multiplayer/EngineCommand.h"
#include "connector/wire/records/multiplayer/MultiplayerRoomResponse.h"

/// An operation on one room, with the engine commands to run in it; the answer is the room afterwards.
class RoomRequest : public Request<MultiplayerRoomResponse> {
public:
    QString roomId;
    QList<EngineCommand> commands;

    void Members(JsonMembers& member) override
    {
        RequestBase::Members(member);
        member("roomId", roomId);
        member("commands", commands);
    }
};
