#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/multiplayer/EngineCommand.h"
#include "connector/wire/records/multiplayer/MultiplayerRoomResponse.h"

class RequestMultiplayerInviteToRoom : public Request<MultiplayerRoomResponse> {
public:
    QString roomId;
    QList<qint64> invitees;
    QList<EngineCommand> commands;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "multiplayer/inviteToRoom",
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
        member("invitees", invitees);
        member("commands", commands);
    }
};
