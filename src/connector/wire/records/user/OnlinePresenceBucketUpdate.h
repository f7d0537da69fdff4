#pragma once

#include "engine/core/Json.h"

/// Places the user in an online-presence bucket, which the online-user search looks in.
struct OnlinePresenceBucketUpdate {
    QString nameSpace;
    qint64 referenceValue = 0;

    void Members(JsonMembers& member)
    {
        member("namespace", nameSpace);
        member("referenceValue", referenceValue);
    }
};
