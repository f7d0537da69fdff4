#pragma once

#include "backend/statistics/StatisticAggregationPeriod.h"
#include "backend/statistics/StatisticName.h"
#include "backend/statistics/StatisticTimeType.h"

#include <QList>

#include <optional>

namespace CorvaneApi {

/// A read of statistics by name, for the interface that works without records.
struct UserStatisticsParameters {
    virtual ~UserStatisticsParameters() = default;

    /// The player whose statistics are read; without one the server reads the caller's.
    std::optional<qint64> UserId;
    StatisticAggregationPeriod AggregationPeriod = StatisticAggregationPeriod::AllTime;
    qint32 AggregationPeriodOffset = 0;
    StatisticTimeType TimeType = StatisticTimeType::StickyLocal;
    QList<StatisticName> StatisticNames;
};

} // namespace CorvaneApi
