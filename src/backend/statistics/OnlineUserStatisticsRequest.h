#pragma once

#include "backend/statistics/StatisticAggregationPeriod.h"
#include "backend/statistics/StatisticName.h"
#include "connector/wire/records/user/FindOnlineUsersStatisticsRequest.h"

#include <QList>

namespace CorvaneApi {

/// The statistics wanted with each online user found.
struct OnlineUserStatisticsRequest {
    QList<StatisticName> StatisticNames;
    CorvaneApi::StatisticAggregationPeriod StatisticAggregationPeriod = StatisticAggregationPeriod::AllTime;

    /// As the online-user search sends it: the period's id and the names in text form.
    FindOnlineUsersStatisticsRequest ToWire() const
    {
        FindOnlineUsersStatisticsRequest wire;
        wire.aggregation = EnumUtils::GetId(StatisticAggregationPeriod);
        for (const StatisticName& name : StatisticNames)
            wire.statisticNames.append(name.ToString());
        return wire;
    }
};

} // namespace CorvaneApi
