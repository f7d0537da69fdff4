#pragma once

#include "connector/wire/records/KeyValue.h"

/// Parameters for the game engine of a new room.
struct InitEngineParameters {
    QList<KeyValue> clientParameters;

    void Members(JsonMembers& member) { member("clientParameters", clientParameters); }
};
