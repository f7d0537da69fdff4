#pragma once

#include "connector/wire/records/statistics/GetStatisticsAggregation.h"
#include "connector/wire/records/statistics/GetStatisticsRequestEntry.h"

/// A query as the server understood it, and its time windows.
struct GetStatisticsResponseEntry {
    std::shared_ptr<GetStatisticsRequestEntry> request;
    QList<GetStatisticsAggregation> result;

    void Members(JsonMembers& member)
    {
        member("request", request);
        member("result", result, JsonFlag::OneOrMany);
    }
};
