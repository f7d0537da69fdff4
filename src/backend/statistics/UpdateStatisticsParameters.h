#pragma once

#include "backend/statistics/StatisticOwner.h"
#include "backend/statistics/StatisticSuffix.h"

#include <optional>

namespace CorvaneApi {

/// Whose statistics a transaction changes, and which variant.
struct UpdateStatisticsParameters {
    StatisticSuffix Suffix = StatisticSuffix::DefaultSuffix;
    std::optional<CorvaneApi::StatisticOwner> StatisticOwner;
    /// Needed by records that hold rivalry statistics.
    std::optional<CorvaneApi::StatisticOwner> Rival;
};

} // namespace CorvaneApi
