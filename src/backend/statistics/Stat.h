#pragma once

#include "backend/statistics/StatisticAggregateType.h"

#include <QString>

namespace CorvaneApi {

/// Declares one statistic of a record: its name without suffix, its rule, and whether the server keeps it per pair
/// of players (owner and rival).
struct Stat {
    QString Prefix;
    StatisticAggregateType AggregateType = StatisticAggregateType::Add;
    bool Rivalry = false;
};

} // namespace CorvaneApi
