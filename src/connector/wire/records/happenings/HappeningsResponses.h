#pragma once

#include "connector/wire/records/Response.h"
#include "connector/wire/records/happenings/ScheduledHappeningInstance.h"

/// The occurrences of happenings in the window asked for.
struct HappeningsResponses : Response {
    QList<ScheduledHappeningInstance> Instances;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("instances", Instances, JsonFlag::OneOrMany);
    }
};
