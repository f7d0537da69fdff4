#pragma once

#include "connector/wire/records/Response.h"
#include "connector/wire/records/social/OnlineStatus.h"

/// The online statuses asked for.
struct OnlineStatusResponse : Response {
    QList<OnlineStatus> onlineStatuses;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("onlineStatuses", onlineStatuses, JsonFlag::OneOrMany);
    }
};
