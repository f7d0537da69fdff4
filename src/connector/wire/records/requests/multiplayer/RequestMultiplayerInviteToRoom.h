#pragma once

#include "connector/wire/records/requests/multiplayer/RoomRequest.h"

class RequestMultiplayerInviteToRoom : public RoomRequest {
public:
    QList<qint64> invitees;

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
        RoomRequest::Members(member);
        member("invitees", invitees);
    }
};
