#pragma once

#include "connector/wire/records/Response.h"
#include "connector/wire/records/statistics/GetStatisticsResponseEntry.h"

/// One entry per query.
struct GetStatisticsResponse : Response {
    QList<GetStatisticsResponseEntry> entries;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("entries", entries, JsonFlag::OneOrMany);
    }
};
