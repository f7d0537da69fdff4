#pragma once

#include "backend/statistics/StatisticName.h"
#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"

#include <memory>
#include <optional>

namespace CorvaneApi {

class StatisticAggregateTypeImpl;

/// Text pairs stored with a statistic's value, in the order they were added.
using StatisticMetadata = OrderedMap<QString, QString>;

/// One value of a statistic, with its update count, last update and metadata. Change a statistic by replacing its
/// entry with the sum of that entry and a new one: `stats.Wins = stats.Wins + StatisticEntry::CreateOne();`.
class StatisticEntry {
public:
    /// Metadata keys of the streak rule.
    static inline const QString ResetKey = "r";
    static inline const QString MaxKey = "max";

    std::optional<StatisticName> Name;
    /// The rule the + operator applies; may be absent.
    const StatisticAggregateTypeImpl* AggregateTypeImpl = nullptr;
    qint32 Value = 0;
    DateTime LastUpdate;
    qint64 Updates = 0;
    /// Compared as an object: two entries are equal only when they share the very same metadata.
    std::shared_ptr<const StatisticMetadata> Metadata;
    /// Holds no value.
    bool Null = false;

    /// One update now (UTC), with no name and no rule; the + operator fills them in.
    static StatisticEntry Create(qint32 value, std::shared_ptr<const StatisticMetadata> metadata = nullptr);
    static StatisticEntry CreateZero(std::shared_ptr<const StatisticMetadata> metadata = nullptr)
    {
        return Create(0, std::move(metadata));
    }
    static StatisticEntry CreateOne(std::shared_ptr<const StatisticMetadata> metadata = nullptr)
    {
        return Create(1, std::move(metadata));
    }

    /// Fills a missing name and rule of `n` from `a`, else from `b`.
    static StatisticEntry PreserveValues(StatisticEntry n, const StatisticEntry& a, const StatisticEntry& b);

    /// A null entry yields the other; else the left entry's rule, which it must have, combines the two.
    StatisticEntry operator+(const StatisticEntry& b) const;

    bool operator==(const StatisticEntry& other) const;
    int GetHashCode() const;
    /// One line for logs.
    QString ToString() const;
};

} // namespace CorvaneApi
