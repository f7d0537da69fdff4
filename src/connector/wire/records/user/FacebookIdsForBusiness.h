#pragma once

#include "engine/core/Json.h"

/// One application-scoped id of the user on the social network.
struct FacebookIdsForBusiness {
    QString appId;
    QString appScopedUserId;

    void Members(JsonMembers& member)
    {
        member("appId", appId);
        member("appScopedUserId", appScopedUserId);
    }
};
