#pragma once

#include <QtGlobal>

namespace CorvaneApi {

/// How two values of one statistic combine.
enum class StatisticAggregateType : qint32 { Add = 0, Set = 1, Max = 2, Min = 3, Avg = 4, Streak = 5 };

} // namespace CorvaneApi
