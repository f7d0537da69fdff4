#pragma once

#include "backend/EnumUtils.h"

#include <QList>
#include <utility>

namespace CorvaneApi {

/// The length of the periods a statistic is read in.
enum class StatisticAggregationPeriod : qint32 { Daily = 0, Weekly = 1, Monthly = 2, Yearly = 3, AllTime = 4 };

} // namespace CorvaneApi

template <>
struct EnumUtils::Ids<CorvaneApi::StatisticAggregationPeriod> {
    static QList<std::pair<CorvaneApi::StatisticAggregationPeriod, QString>> Table()
    {
        using enum CorvaneApi::StatisticAggregationPeriod;
        return {{Daily, "daily"}, {Weekly, "weekly"}, {Monthly, "monthly"}, {Yearly, "yearly"}, {AllTime, "all_time"}};
    }
};
