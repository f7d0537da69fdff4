#pragma once

#include "backend/statistics/StatisticAggregationPeriod.h"
#include "backend/statistics/StatisticOwner.h"
#include "backend/statistics/StatisticSuffix.h"
#include "backend/statistics/StatisticTimeType.h"

#include <optional>

namespace CorvaneApi {

/// One set of statistics records to read: whose, which variant, and which period.
struct GetUserStatsParameters {
    StatisticSuffix Suffix = StatisticSuffix::DefaultSuffix;
    StatisticAggregationPeriod AggregationPeriod = StatisticAggregationPeriod::AllTime;
    qint32 AggregationOffset = 0;
    StatisticTimeType TimeType = StatisticTimeType::Utc;
    std::optional<CorvaneApi::StatisticOwner> StatisticOwner;
    /// Needed by records that hold rivalry statistics.
    std::optional<CorvaneApi::StatisticOwner> Rival;
};

} // namespace CorvaneApi
