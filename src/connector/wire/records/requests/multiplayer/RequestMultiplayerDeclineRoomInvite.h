#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/multiplayer/EngineCommand.h"
#include "connector/wire/records/multiplayer/MultiplayerRoomResponse.h"

class RequestMultiplayerDeclineRoomInvite : public Request<MultiplayerRoomResponse> {
public:
    QString roomId;
    qint64 inviterUserId = 0;
    QList<EngineCommand> commands;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "multiplayer/declineRoomInvite",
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
        member("inviterUserId", inviterUserId);
        member("commands", commands);
    }
};
