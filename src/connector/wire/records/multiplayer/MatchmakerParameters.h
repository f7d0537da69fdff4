#pragma once

#include "connector/wire/records/KeyValue.h"
#include "connector/wire/records/multiplayer/EngineCommand.h"

/// Parameters of a matchmaking request and the commands to run in the room once matched.
struct MatchmakerParameters {
    QList<KeyValue> clientParameters;
    QList<EngineCommand> commands;

    void Members(JsonMembers& member)
    {
        member("clientParameters", clientParameters);
        member("commands", commands);
    }
};
