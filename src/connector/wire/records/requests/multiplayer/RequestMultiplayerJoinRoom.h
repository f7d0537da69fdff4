#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/multiplayer/EngineCommand.h"
#include "connector/wire/records/multiplayer/MultiplayerRoomResponse.h"

class RequestMultiplayerJoinRoom : public Request<MultiplayerRoomResponse> {
public:
    QString roomId;
    QList<EngineCommand> commands;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "multiplayer/joinRoom",
                                            .description = "",
                                            .persisted = true,
                                            .queueId = "multiplayer",
                                            .allowDuplicate = false};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<MultiplayerRoomResponse>::Members(member);
        member("roomId", roomId);
        member("commands", commands);
    }
};
