/*
 * Joins a room by sending the room id and engine commands of RoomRequest to multiplayer/joinRoom;
 * the answer is the room.
 */
#pragma once

#include "connector/wire/records/requests/multiplayer/RoomRequest.h"

class RequestMultiplayerJoinRoom : public RoomRequest {
public:
    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "multiplayer/joinRoom",
                                            .description = "",
                                            .persisted = true,
                                            .queueId = "multiplayer",
                                            .allowDuplicate = false};
        return attribute;
    }
    /* Adds no field, so the JSON holds exactly what RoomRequest lists. */
    void Members(JsonMembers& member) override { RoomRequest::Members(member); }
};
