#pragma once

#include "backend/Utils.h"
#include "backend/statistics/StatisticAttributeUtil.h"
#include "connector/wire/records/statistics/GetStatisticsAggregation.h"

#include <QHash>
#include <QList>

namespace CorvaneApi {

/// Moves statistics records to and from the wire: the names a record asks for, and its entries from an answer.
class StatisticRecords {
public:
    static inline const QString Tag = "StatisticMethods";
    static inline const QString MissingRivalMessage =
        "rival definitions found, but no rival statistic owner is set on parameters";

    struct Names {
        QList<QString> Plain;
        QList<QString> Rivalry;
    };

    /// The texts "prefix:suffix" of T's statistics, in declaration order.
    template <class T>
    static Names NamesOf(const QString& suffix)
    {
        Names names;
        for (const auto& entry : StatisticAttributeUtil::GetStatEntries<T>())
            (entry.Rivalry ? names.Rivalry : names.Plain).append(StatisticName::Of(entry.Prefix, suffix).ToString());
        return names;
    }

    /// A new T with its period and every statistic filled from the aggregation; a missing one is logged and null.
    template <class T>
    static T FromAggregation(const GetStatisticsAggregation* aggregation, const QString& suffix, DateTime from,
                             DateTime to, qint32 offset)
    {
        T record = StatisticAttributeUtil::CreateInstance<T>();
        record.Suffix = suffix;
        record.From = from;
        record.To = to;
        record.Offset = offset;
        const auto owner = Index(aggregation ? aggregation->entries : QList<GetStatisticsEntry>());
        const auto rivalry = Index(aggregation ? aggregation->rivalryEntries : QList<GetStatisticsEntry>());
        for (const auto& entry : StatisticAttributeUtil::GetStatEntries<T>()) {
            const StatisticName name = StatisticName::Of(entry.Prefix, suffix);
            const auto& index = entry.Rivalry ? rivalry : owner;
            const auto found = index.find(name);
            entry.SetStatisticEntry(record, Fill(name, *entry.AggregateType, found == index.end() ? nullptr : &*found));
        }
        return record;
    }

    /// A null entry of T's statistic at the current time, as a transaction starts it.
    static StatisticEntry Fresh(const StatisticName& name, const StatisticAggregateTypeImpl& rule);

private:
    static QHash<StatisticName, GetStatisticsEntry> Index(const QList<GetStatisticsEntry>& entries);
    static StatisticEntry Fill(const StatisticName& name, const StatisticAggregateTypeImpl& rule,
                               const GetStatisticsEntry* found);
};

} // namespace CorvaneApi
