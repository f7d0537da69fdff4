/*
 * Builds the entries that records hold: blank ones for a transaction, and ones read from a server
 * answer. For an answer, the wire entries are first indexed by parsed name, then each declared
 * statistic is filled from its match or, without one, as a null entry.
 */
#include "backend/statistics/StatisticRecords.h"

#include "backend/DateTimeUtils.h"
#include "engine/core/Clock.h"

namespace CorvaneApi {

StatisticEntry StatisticRecords::Fresh(const StatisticName& name, const StatisticAggregateTypeImpl& rule)
{
    StatisticEntry entry;
    entry.Name = name;
    // The entry points at the rule, so the rule must outlive it.
    entry.AggregateTypeImpl = &rule;
    entry.LastUpdate = Clock::UtcNow();
    entry.Null = true;
    return entry;
}

QHash<StatisticName, GetStatisticsEntry> StatisticRecords::Index(const QList<GetStatisticsEntry>& entries)
{
    QHash<StatisticName, GetStatisticsEntry> index;
    // Of two entries with one name the later stays; "kills" and "kills:default" are one name here.
    for (const GetStatisticsEntry& entry : entries)
        index.insert(StatisticName::FromName(entry.name), entry);
    return index;
}

StatisticEntry StatisticRecords::Fill(const StatisticName& name, const StatisticAggregateTypeImpl& rule,
                                      const GetStatisticsEntry* found)
{
    StatisticEntry entry;
    entry.Name = name;
    entry.AggregateTypeImpl = &rule;
    if (!found) {
        Utils::LogWarning(Tag, "could not get statistic " + name.ToString() +
                                   ", this should not happen, the server should always return something...");
        entry.LastUpdate = DateTimeUtils::UnixUtcEpoch;
        entry.Null = true;
        return entry;
    }
    entry.Value = qint32(found->value);
    entry.LastUpdate = Utils::ToUtcDateTime(found->lastUpdate);
    entry.Updates = found->updates;
    if (!found->metadata.isEmpty()) {
        auto metadata = std::make_shared<StatisticMetadata>();
        for (const KeyValue& pair : found->metadata)
            metadata->insert(pair.key, pair.value); // a later pair wins
        entry.Metadata = std::move(metadata);
    }
    // An entry with 0 updates is null even though its value was copied; with 1 it is not.
    entry.Null = found->updates <= 0;
    return entry;
}

} // namespace CorvaneApi
