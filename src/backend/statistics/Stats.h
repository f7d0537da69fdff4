#pragma once

#include "backend/statistics/StatisticAttributeUtil.h"
#include "connector/BrisolCache.h"
#include "engine/core/DateTime.h"

#include <QStringList>

namespace CorvaneApi {

/// The base of statistics records filled from the server: the values of one period. A subclass declares its
/// statistics with DeclareStats (see StatDeclarations).
class Stats {
public:
    virtual ~Stats() = default;

    QString Suffix;
    /// The period the values cover.
    DateTime From;
    DateTime To;
    /// The period's offset as the server numbered it.
    qint32 Offset = 0;

    /// The record's class, suffix, period and offset, then one line per statistic.
    template <class T>
    static QString ToString(const T& stats)
    {
        QStringList lines{
            QString("%1 suffix: %2 from: %3 to: %4 offset: %5")
                .arg(BrisolCache::SimpleName(typeid(T)), stats.Suffix, stats.From.ToString(), stats.To.ToString())
                .arg(stats.Offset)};
        for (const auto& entry : StatisticAttributeUtil::GetStatEntries<T>()) {
            const StatisticEntry& value = entry.GetStatisticEntry(stats);
            lines.append(entry.PropertyInfo.Name + "=" + value.ToString());
        }
        return lines.join('\n');
    }
};

} // namespace CorvaneApi
