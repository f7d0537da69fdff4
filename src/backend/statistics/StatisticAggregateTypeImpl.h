#pragma once

#include "backend/statistics/StatisticAggregateType.h"

#include <functional>

namespace CorvaneApi {

class StatisticEntry;

/// One of the six shared rules by which two entries of a statistic combine. Rules are compared by identity.
class StatisticAggregateTypeImpl {
public:
    using Function = std::function<StatisticEntry(const StatisticEntry& e1, const StatisticEntry& e2)>;

    static const StatisticAggregateTypeImpl Add;
    static const StatisticAggregateTypeImpl Set;
    static const StatisticAggregateTypeImpl Max;
    static const StatisticAggregateTypeImpl Min;
    static const StatisticAggregateTypeImpl Avg;
    static const StatisticAggregateTypeImpl Streak;

    /// Throws Exception for a value outside the six.
    static const StatisticAggregateTypeImpl& GetImpl(StatisticAggregateType type);

    StatisticEntry Aggregate(const StatisticEntry& e1, const StatisticEntry& e2) const;

    StatisticAggregateTypeImpl(const StatisticAggregateTypeImpl&) = delete;
    StatisticAggregateTypeImpl& operator=(const StatisticAggregateTypeImpl&) = delete;

private:
    explicit StatisticAggregateTypeImpl(Function function) : _function(std::move(function)) {}

    Function _function;
};

} // namespace CorvaneApi
