#pragma once

#include "connector/wire/records/statistics/GetStatisticsAggregation.h"

/// The asked-for values before and after an update.
struct GetUpdatedStatisticResponse {
    std::shared_ptr<GetStatisticsAggregation> before;
    std::shared_ptr<GetStatisticsAggregation> after;

    void Members(JsonMembers& member)
    {
        member("before", before);
        member("after", after);
    }
};
