#pragma once

#include "connector/wire/records/user/OnlinePresenceBucketUpdate.h"

/// The client's current activity, carried in the header of every request.
struct ApplicationActivityStatus {
    qint32 activityId = 0;
    QList<OnlinePresenceBucketUpdate> presenceBucketUpdates;

    void Members(JsonMembers& member)
    {
        member("activityId", activityId);
        member("presenceBucketUpdates", presenceBucketUpdates);
    }
};
