/*
 * Starts matchmaking by sending a template name and a set of parameters to
 * multiplayer/startMatchmaking, answered with a MatchmakingResponse.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/multiplayer/MatchmakerParameters.h"
#include "connector/wire/records/multiplayer/MatchmakingResponse.h"

class RequestStartMatchmaking : public Request<MatchmakingResponse> {
public:
    QString matchmakerTemplateName;
    /* Null until the caller sets it. The pointer is shared, so a change made through another
       holder before the request is turned into JSON shows up in it. */
    std::shared_ptr<MatchmakerParameters> matchmakerParameters;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "multiplayer/startMatchmaking",
                                            .description = "",
                                            .persisted = true,
                                            .queueId = "multiplayer",
                                            .allowDuplicate = false};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<MatchmakingResponse>::Members(member);
        member("matchmakerTemplateName", matchmakerTemplateName);
        member("matchmakerParameters", matchmakerParameters);
    }
};
