#pragma once

#include "backend/statistics/StatisticAggregationPeriod.h"
#include "backend/statistics/StatisticName.h"

#include <QList>

namespace CorvaneApi {

/// The statistics wanted with each online user found.
struct OnlineUserStatisticsRequest {
    QList<StatisticName> StatisticNames;
    CorvaneApi::StatisticAggregationPeriod StatisticAggregationPeriod = StatisticAggregationPeriod::AllTime;
};

} // namespace CorvaneApi
