#pragma once

#include "engine/core/Json.h"

/// A match of the matchmaker.
struct Match {
    QString id;
    QString status;
    QString matchmakerName;

    void Members(JsonMembers& member)
    {
        member("id", id);
        member("status", status);
        member("matchmakerName", matchmakerName);
    }
};
