#pragma once

#include "engine/core/Json.h"

/// Whether a user is online, the activity it last reported and how long ago it was last seen.
struct OnlineStatus {
    qint64 userId = 0;
    bool online = false;
    qint32 applicationActivityId = 0;
    qint64 timeSinceLastSeen = 0;

    void Members(JsonMembers& member)
    {
        member("userId", userId);
        member("online", online);
        member("applicationActivityId", applicationActivityId);
        member("timeSinceLastSeen", timeSinceLastSeen);
    }
};
