#pragma once

#include "backend/statistics/StatisticEntry.h"

#include <QHash>

namespace CorvaneApi {

/// The values of one period of a read by name. Despite their names, From and To are on the device's local clock.
struct StatisticGetResponse {
    qint32 Offset = 0;
    DateTime UtcFrom;
    DateTime UtcTo;
    QHash<StatisticName, StatisticEntry> Entries;
};

} // namespace CorvaneApi
