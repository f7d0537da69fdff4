/*
 * Carries one read by name, as StatisticMethods::ToRequest fills it from the older parameters;
 * Owner stays unset when no user id was given, and the defaults ask for all-time values in UTC.
 */
#pragma once

#include "backend/statistics/StatisticAggregationPeriod.h"
#include "backend/statistics/StatisticName.h"
#include "backend/statistics/StatisticOwner.h"
#include "backend/statistics/StatisticTimeType.h"

#include <QList>

#include <optional>

namespace CorvaneApi {

/// One read of statistics by name.
struct StatisticGetRequest {
    StatisticTimeType TimeType = StatisticTimeType::Utc;
    StatisticAggregationPeriod AggregationPeriod = StatisticAggregationPeriod::AllTime;
    qint32 AggregationPeriodOffset = 0;
    std::optional<StatisticOwner> Owner;
    QList<StatisticName> Names;
};

} // namespace CorvaneApi
