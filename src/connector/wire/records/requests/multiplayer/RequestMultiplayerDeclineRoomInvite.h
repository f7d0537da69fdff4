#pragma once

#include "connector/wire/records/requests/multiplayer/RoomRequest.h"

class RequestMultiplayerDeclineRoomInvite : public RoomRequest {
public:
    qint64 inviterUserId = 0;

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
        RoomRequest::Members(member);
        member("inviterUserId", inviterUserId);
    }
};
