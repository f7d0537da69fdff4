#pragma once

#include "connector/wire/records/requests/multiplayer/RoomRequest.h"

class RequestMultiplayerInvokeEngineCommands : public RoomRequest {
public:
    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{
            .uri = "multiplayer/invokeEngineCommands", .description = "", .persisted = true, .queueId = "multiplayer"};
        return attribute;
    }
    void Members(JsonMembers& member) override { RoomRequest::Members(member); }
};
