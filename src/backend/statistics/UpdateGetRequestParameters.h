#pragma once

#include "backend/statistics/StatisticAggregationPeriod.h"
#include "backend/statistics/StatisticOwner.h"
#include "backend/statistics/StatisticTimeType.h"

#include <optional>

namespace CorvaneApi {

/// Which statistics an update returns as they stood before and after it.
struct UpdateGetRequestParameters {
    StatisticAggregationPeriod AggregationPeriod = StatisticAggregationPeriod::AllTime;
    StatisticTimeType TimeType = StatisticTimeType::Utc;
    std::optional<CorvaneApi::StatisticOwner> StatisticOwner;
    std::optional<CorvaneApi::StatisticOwner> Rival;
};

} // namespace CorvaneApi
