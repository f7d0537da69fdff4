#pragma once

#include "backend/statistics/StatisticEntry.h"
#include "backend/statistics/StatisticOwner.h"

#include <optional>

namespace CorvaneApi {

/// One change of a statistic, by name.
struct StatisticUpdate {
    StatisticName Name{QString(), QString()};
    qint32 Value = 0;
    std::optional<StatisticOwner> Owner;
    std::shared_ptr<const StatisticMetadata> Metadata;
};

} // namespace CorvaneApi
