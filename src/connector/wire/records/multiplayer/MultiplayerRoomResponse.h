#pragma once

#include "connector/wire/records/Response.h"
#include "connector/wire/records/multiplayer/MultiplayerRoom.h"

/// The room after an operation on it.
struct MultiplayerRoomResponse : Response {
    std::shared_ptr<MultiplayerRoom> room;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("room", room);
    }
};
