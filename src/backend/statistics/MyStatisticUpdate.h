#pragma once

#include "backend/statistics/StatisticUpdate.h"

namespace CorvaneApi {

/// A change of one of the caller's own statistics.
struct MyStatisticUpdate {
    StatisticName Name{QString(), QString()};
    qint32 Value = 0;
    std::shared_ptr<const StatisticMetadata> Metadata;

    StatisticUpdate ToStatisticUpdate() const { return {Name, Value, std::nullopt, Metadata}; }
};

} // namespace CorvaneApi
