#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/multiplayer/EngineCommand.h"
#include "connector/wire/records/multiplayer/InitEngineParameters.h"
#include "connector/wire/records/multiplayer/MultiplayerRoomResponse.h"

class RequestMultiplayerCreateRoom : public Request<MultiplayerRoomResponse> {
public:
    QString roomTemplateName;
    QList<qint64> invitees;
    std::shared_ptr<InitEngineParameters> initEngineParameters;
    QList<EngineCommand> commands;
    bool matchAlreadyInvited = false;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "multiplayer/createRoom",
                                            .description = "",
                                            .persisted = true,
                                            .queueId = "multiplayer",
                                            .allowDuplicate = false};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<MultiplayerRoomResponse>::Members(member);
        member("roomTemplateName", roomTemplateName);
        member("invitees", invitees);
        member("initEngineParameters", initEngineParameters);
        member("commands", commands);
        member("matchAlreadyInvited", matchAlreadyInvited);
    }
};
