#include "server/Statistics.h"

#include "connector/wire/ServerError.h"
#include "engine/core/DateTime.h"
#include "engine/core/Files.h"
#include "server/Refusal.h"
#include "server/Store.h"

#include <QHash>
#include <QTimeZone>

#include <cmath>

namespace Statistics {
namespace {

struct Value {
    qint64 value = 0;
    qint64 updates = 0;
    qint64 lastUpdate = 0;
    QList<KeyValue> metadata;
};

const QHash<QString, Rule>& Rules()
{
    static const QHash<QString, Rule> rules = [] {
        QHash<QString, Rule> table;
        const auto names = Resources::Table<QMap<QString, QString>>("server/Statistics");
        static const QHash<QString, Rule> byName{{"Add", Rule::Add}, {"Set", Rule::Set}, {"Max", Rule::Max},
                                                 {"Min", Rule::Min}, {"Avg", Rule::Avg}, {"Streak", Rule::Streak}};
        for (auto at = names.begin(); at != names.end(); ++at)
            table.insert(at.key(), byName.value(at.value(), Rule::Add));
        return table;
    }();
    return rules;
}

QString Find(const QList<KeyValue>& metadata, const QString& key)
{
    QString found;
    for (const KeyValue& pair : metadata)
        if (pair.key == key)
            found = pair.value;
    return found;
}

bool MarksReset(const QList<KeyValue>& metadata)
{
    return Find(metadata, "r") == "1";
}

qint64 MaxOf(const QList<KeyValue>& metadata)
{
    bool number = false;
    const qint64 value = Find(metadata, "max").toLongLong(&number);
    return number ? value : std::numeric_limits<qint32>::min();
}

QList<KeyValue> ResetState(const Value& a, const Value& b, bool reset, qint64 value)
{
    QList<KeyValue> state;
    if (reset)
        state.append(KeyValue("r", "1"));
    state.append(KeyValue("max", QString::number(std::max({value, MaxOf(a.metadata), MaxOf(b.metadata)}))));
    return state;
}

/// A sum held within ±Largest, whatever a stored row from before that bound holds.
qint64 Sum(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return a < 0 ? -Largest : Largest;
    return std::clamp(sum, -Largest, Largest);
}

/// The stored value `a` and the new one `b`, combined as the statistic's rule says.
Value Fold(Rule rule, const Value& a, const Value& b)
{
    if (a.updates <= 0)
        return b;
    Value result;
    result.updates = Sum(a.updates, b.updates);
    result.lastUpdate = std::max(a.lastUpdate, b.lastUpdate);
    switch (rule) {
    case Rule::Add:
        result.value = Sum(a.value, b.value);
        break;
    case Rule::Set: {
        const Value& winner = b.lastUpdate > a.lastUpdate ? b : a;
        result.value = winner.value;
        result.lastUpdate = winner.lastUpdate;
        result.metadata = winner.metadata;
        break;
    }
    case Rule::Max:
        return a.value < b.value ? b : a;
    case Rule::Min:
        return b.value < a.value ? b : a;
    case Rule::Avg: {
        const double mean = (double(a.updates) * double(a.value) + double(b.updates) * double(b.value)) /
                            (double(a.updates) + double(b.updates));
        result.value =
            std::isfinite(mean) ? qint64(std::clamp(std::nearbyint(mean), -double(Largest), double(Largest))) : 0;
        break;
    }
    case Rule::Streak: {
        const bool sameMoment = a.lastUpdate == b.lastUpdate && (a.value == 0 || b.value == 0);
        if (b.value == 0 || sameMoment) {
            result.value = 0;
            result.metadata = ResetState(a, b, true, 0);
        } else if (MarksReset(b.metadata)) {
            result.value = b.value;
            result.metadata = ResetState(a, b, true, b.value);
        } else {
            result.value = Sum(a.value, b.value);
            result.metadata = ResetState(a, b, MarksReset(a.metadata) || a.value == 0, result.value);
        }
        break;
    }
    }
    return result;
}

Value Stored(Call& call, qint64 ownerId, const QString& rivalId, const QString& name, const QString& period,
             qint64 start)
{
    Value value;
    const QString rival = rivalId.isNull() ? QString("") : rivalId;
    Query query(call.db,
                "SELECT value, updates, lastUpdate, metadata FROM statistics WHERE userId = ? AND rivalId = ? AND "
                "name = ? AND period = ? AND windowStart = ?",
                ownerId, rival, name, period, start);
    if (query.Next()) {
        value.value = query.Integer(0);
        value.updates = query.Integer(1);
        value.lastUpdate = query.Integer(2);
        if (!query.IsNull(3))
            value.metadata = FromJson<QList<KeyValue>>(query.Text(3).toUtf8());
    }
    return value;
}

/// The name with its suffix: "totalwins" and "totalwins:default" are one statistic.
QString FullName(const QString& name)
{
    const QStringList parts = name.split(':');
    return parts[0] + ':' + (parts.size() == 2 && !parts[1].isEmpty() ? parts[1] : QString("default"));
}

GetStatisticsEntry Entry(const QString& name, const Value& value)
{
    GetStatisticsEntry entry;
    entry.name = name;
    entry.value = value.value;
    entry.updates = value.updates;
    entry.lastUpdate = value.lastUpdate;
    entry.metadata = value.metadata;
    return entry;
}

} // namespace

Rule RuleOf(const QString& name)
{
    return Rules().value(name.section(':', 0, 0), Rule::Add);
}

qint64 WindowStart(const QString& period, qint64 time, int back)
{
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(time, QTimeZone::utc());
    const QDate day = at.date();
    QDate start;
    if (period == "daily")
        start = day.addDays(-back);
    else if (period == "weekly")
        start = day.addDays(1 - day.dayOfWeek()).addDays(-7 * back);
    else if (period == "monthly")
        start = QDate(day.year(), day.month(), 1).addMonths(-back);
    else if (period == "yearly")
        start = QDate(day.year() - back, 1, 1);
    else
        return 0;
    return QDateTime(start, QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch();
}

qint64 WindowEnd(const QString& period, qint64 start)
{
    const QDate day = QDateTime::fromMSecsSinceEpoch(start, QTimeZone::utc()).date();
    QDate end;
    if (period == "daily")
        end = day.addDays(1);
    else if (period == "weekly")
        end = day.addDays(7);
    else if (period == "monthly")
        end = day.addMonths(1);
    else if (period == "yearly")
        end = day.addYears(1);
    else
        return std::numeric_limits<qint64>::max() / 2;
    return QDateTime(end, QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch();
}

void Update(Call& call, qint64 ownerId, const QString& rivalId, const QString& name, qint64 value,
            const QList<KeyValue>& metadata)
{
    const QString fullName = FullName(name);
    const Rule rule = RuleOf(fullName);
    const Value added{value, 1, call.now, metadata};
    const QString rival = rivalId.isNull() ? QString("") : rivalId;
    // A player's share of the table: a statistic new to them counts against it.
    Query known(
        call.db,
        "SELECT 1 FROM statistics WHERE userId = ? AND rivalId = ? AND name = ? AND period = 'all_time' LIMIT 1",
        ownerId, rival, fullName);
    if (!known.Next()) {
        Query held(call.db, "SELECT COUNT(*) FROM statistics WHERE userId = ? AND period = 'all_time'", ownerId);
        held.Next();
        if (held.Integer(0) >= MostStatistics) {
            // The head-to-head with the rival met longest ago makes room; a player's own statistics do not.
            Query oldest(call.db,
                         "SELECT rivalId, name FROM statistics WHERE userId = ? AND period = 'all_time' AND rivalId != "
                         "'' ORDER BY lastUpdate LIMIT 1",
                         ownerId);
            if (!oldest.Next())
                throw Refusal(ServerError::INVALID_REQUEST, "The player keeps as many statistics as anyone may");
            Query(call.db, "DELETE FROM statistics WHERE userId = ? AND rivalId = ? AND name = ?", ownerId,
                  oldest.Text(0), oldest.Text(1))
                .Run();
        }
    }
    for (const QString& period : Periods) {
        const qint64 start = WindowStart(period, call.now);
        // Windows older than any read can reach are gone.
        if (period != "all_time")
            Query(call.db,
                  "DELETE FROM statistics WHERE userId = ? AND rivalId = ? AND name = ? AND period = ? AND windowStart "
                  "< ?",
                  ownerId, rival, fullName, period, WindowStart(period, call.now, OldestWindowBack))
                .Run();
        const Value folded = Fold(rule, Stored(call, ownerId, rivalId, fullName, period, start), added);
        Query(call.db,
              "INSERT OR REPLACE INTO statistics (userId, rivalId, name, period, windowStart, value, updates, "
              "lastUpdate, metadata) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
              ownerId, rivalId.isNull() ? QString("") : rivalId, fullName, period, start, folded.value, folded.updates,
              folded.lastUpdate, folded.metadata.isEmpty() ? QString() : QString::fromUtf8(ToJson(folded.metadata)))
            .Run();
    }
}

GetStatisticsEntry Current(Call& call, qint64 ownerId, const QString& name, const QString& period)
{
    const QString known = Periods.contains(period) ? period : QString("all_time");
    return Entry(name, Stored(call, ownerId, "", FullName(name), known, WindowStart(known, call.now)));
}

GetStatisticsAggregation Window(Call& call, qint64 ownerId, const QString& rivalId, const QString& period, int back,
                                const QList<QString>& names, const QList<QString>& rivalryNames)
{
    const QString known = Periods.contains(period) ? period : QString("all_time");
    GetStatisticsAggregation window;
    window.offset = back;
    window.from = WindowStart(known, call.now, back);
    window.to = WindowEnd(known, window.from);
    for (const QString& name : names)
        window.entries.append(Entry(name, Stored(call, ownerId, "", FullName(name), known, window.from)));
    for (const QString& name : rivalryNames)
        window.rivalryEntries.append(Entry(name, Stored(call, ownerId, rivalId, FullName(name), known, window.from)));
    return window;
}

} // namespace Statistics
