#pragma once

#include "engine/core/Json.h"

/// What the build says of itself: content/shell/BuildMetadata.json, or an empty record without one.
struct BuildMetadata {
    int BuildNumber = 0;

    static const BuildMetadata& Instance();

    void Members(JsonMembers& member) { member("BuildNumber", BuildNumber); }
};
