#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/multiplayer/MatchmakerParameters.h"
#include "connector/wire/records/multiplayer/MatchmakingResponse.h"

/// Asks a matchmaker, by its template, for a match.
class MatchmakingRequest : public Request<MatchmakingResponse> {
public:
    QString matchmakerTemplateName;
    std::shared_ptr<MatchmakerParameters> matchmakerParameters;

    void Members(JsonMembers& member) override
    {
        RequestBase::Members(member);
        member("matchmakerTemplateName", matchmakerTemplateName);
        member("matchmakerParameters", matchmakerParameters);
    }
};
