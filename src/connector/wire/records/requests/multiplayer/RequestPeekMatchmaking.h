/*
 * Calls multiplayer/peekMatchmaking with the fields of MatchmakingRequest, sharing the
 * "multiplayer" queue id with the join, refresh and start calls.
 */
#pragma once

#include "connector/wire/records/requests/multiplayer/MatchmakingRequest.h"

class RequestPeekMatchmaking : public MatchmakingRequest {
public:
    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "multiplayer/peekMatchmaking",
                                            .description = "",
                                            .persisted = true,
                                            .queueId = "multiplayer",
                                            .allowDuplicate = false};
        return attribute;
    }
    /* Adds no field; a new one must be listed here to reach the JSON. */
    void Members(JsonMembers& member) override { MatchmakingRequest::Members(member); }
};
