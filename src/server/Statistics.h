#pragma once

#include "connector/wire/records/statistics/GetStatisticsAggregation.h"
#include "server/Call.h"

/// The players' statistics, kept per period window and folded with each statistic's own rule, which the server
/// knows by name (content/server/Statistics.json); a client names a statistic, never its rule.
namespace Statistics {

enum class Rule { Add, Set, Max, Min, Avg, Streak };
/// The rule of a statistic name ("totalwins:default" or "totalwins"); Add for names not in the table.
Rule RuleOf(const QString& name);

/// The windows the server keeps, in the ids the wire uses.
inline const QStringList Periods = {"daily", "weekly", "monthly", "yearly", "all_time"};
/// The start of the window of `period` that holds `time`, `back` windows before it (milliseconds, UTC).
qint64 WindowStart(const QString& period, qint64 time, int back = 0);
qint64 WindowEnd(const QString& period, qint64 start);

/// No statistic of the game comes near this, either way; sums stop at it rather than overflow.
constexpr qint64 Largest = 1LL << 50;
/// The statistics a player keeps, each name and rival once, and the windows of a period kept back from the current
/// one: a read goes back at most a year of weeks.
constexpr qint64 MostStatistics = 2000;
constexpr int OldestWindowBack = 53;
/// A statistic's metadata: the game's hold a word and a tile design, or a streak's reset and best.
constexpr qsizetype MostMetadata = 4;
constexpr qsizetype LongestMetadataKey = 32;
constexpr qsizetype LongestMetadataValue = 64;

/// Folds one new value into every window of the statistic. `rivalId` is empty for a player's own statistic.
void Update(Call& call, qint64 ownerId, const QString& rivalId, const QString& name, qint64 value,
            const QList<KeyValue>& metadata);
/// The statistic in the current window of `period` (0 updates when it has none).
GetStatisticsEntry Current(Call& call, qint64 ownerId, const QString& name, const QString& period);
/// One window of `period`, with an entry for every name asked, in order.
GetStatisticsAggregation Window(Call& call, qint64 ownerId, const QString& rivalId, const QString& period, int back,
                                const QList<QString>& names, const QList<QString>& rivalryNames);

} // namespace Statistics
