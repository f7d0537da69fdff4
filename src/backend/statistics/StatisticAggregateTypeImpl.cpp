/*
 * Holds the six rules that merge two entries of a statistic and the shared objects that carry
 * them. Aggregate passes both entries, left one first, to the function stored in the rule, and
 * GetImpl finds the rule for an enum value. Add, Avg and Streak build a fresh entry through
 * Combined, while Set, Max and Min take their value from one of the operands. Operand order
 * matters, since ties go to the left entry in Set, Max and Min, and Streak treats the right one as
 * the newer change.
 */
#include "backend/statistics/StatisticAggregateTypeImpl.h"

#include "backend/statistics/StatisticEntry.h"
#include "engine/core/Faults.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace CorvaneApi {

namespace {

// Sums wrap around as the server's 32-bit values do.
qint32 WrappingSum(qint32 x, qint32 y)
{
    // Added as unsigned because signed overflow is undefined in C++: 2147483647 + 1 gives
    // -2147483648.
    return qint32(quint32(x) + quint32(y));
}

/// A new entry of `rule` named after e1, at the later of the two times, with both update counts.
StatisticEntry Combined(const StatisticAggregateTypeImpl& rule, const StatisticEntry& e1, const StatisticEntry& e2)
{
    // Value stays 0 and Metadata stays empty until the calling rule sets them, so Add and Avg
    // results carry no metadata.
    StatisticEntry result;
    result.AggregateTypeImpl = &rule;
    result.Name = e1.Name;
    result.LastUpdate = std::max(e1.LastUpdate, e2.LastUpdate);
    result.Updates = e1.Updates + e2.Updates;
    return result;
}

bool MarksReset(const StatisticEntry& entry)
{
    if (!entry.Metadata)
        return false;
    // Only the exact text "1" counts as a reset; a missing key or another text does not.
    const QString* reset = entry.Metadata->find(StatisticEntry::ResetKey);
    return reset && *reset == "1";
}

/// The highest streak recorded in the metadata; throws for a "max" that is no decimal integer.
qint32 RecordedMax(const StatisticEntry& entry)
{
    const QString* max = entry.Metadata ? entry.Metadata->find(StatisticEntry::MaxKey) : nullptr;
    // The lowest qint32 stands for "none recorded", so it never beats a real value in ResetState's
    // maximum.
    if (!max)
        return std::numeric_limits<qint32>::min();
    bool ok = false;
    const qint32 value = max->toInt(&ok);
    if (!ok)
        throw Exception("The streak maximum \"" + *max + "\" is not a decimal integer");
    return value;
}

// Builds new metadata instead of editing the shared, read-only metadata of the operands; keys
// other than the reset mark and the maximum are not carried over. With a new value of 4 and
// recorded maxima of 7 and none, "max" becomes "7".
std::shared_ptr<const StatisticMetadata> ResetState(const StatisticEntry& e1, const StatisticEntry& e2, bool reset,
                                                    qint32 newValue)
{
    auto metadata = std::make_shared<StatisticMetadata>();
    if (reset)
        metadata->insert(StatisticEntry::ResetKey, "1");
    const qint32 max = std::max({newValue, RecordedMax(e1), RecordedMax(e2)});
    metadata->insert(StatisticEntry::MaxKey, QString::number(max));
    return metadata;
}

StatisticEntry AddRule(const StatisticEntry& e1, const StatisticEntry& e2)
{
    StatisticEntry result = Combined(StatisticAggregateTypeImpl::Add, e1, e2);
    result.Value = WrappingSum(e1.Value, e2.Value);
    return result;
}

StatisticEntry SetRule(const StatisticEntry& e1, const StatisticEntry& e2)
{
    // The comparison is strict, so at equal times e1 wins. The update counts of both are still
    // added below, although the loser's value, name and metadata are dropped.
    const StatisticEntry& winner = e2.LastUpdate > e1.LastUpdate ? e2 : e1;
    StatisticEntry result;
    result.AggregateTypeImpl = &StatisticAggregateTypeImpl::Set;
    result.Name = winner.Name;
    result.LastUpdate = winner.LastUpdate;
    result.Value = winner.Value;
    result.Metadata = winner.Metadata;
    result.Updates = e1.Updates + e2.Updates;
    return result;
}

StatisticEntry AvgRule(const StatisticEntry& e1, const StatisticEntry& e2)
{
    StatisticEntry result = Combined(StatisticAggregateTypeImpl::Avg, e1, e2);
    // Each value weighs as much as its update count: 10 from 3 updates and 20 from 1 give 50 / 4 =
    // 12.5, stored as 12. With no updates on either side the division is skipped and the value
    // stays 0.
    const double weights = double(e1.Updates) + double(e2.Updates);
    if (weights != 0) {
        const double mean = (double(e1.Updates) * e1.Value + double(e2.Updates) * e2.Value) / weights;
        result.Value = qint32(std::nearbyint(mean)); // halves go to the even neighbour
    }
    return result;
}

StatisticEntry StreakRule(const StatisticEntry& e1, const StatisticEntry& e2)
{
    StatisticEntry result = Combined(StatisticAggregateTypeImpl::Streak, e1, e2);
    // At equal times the order of the two is unknown, so a zero on either side breaks the streak.
    const bool sameMomentBreak = e1.LastUpdate == e2.LastUpdate && (e1.Value == 0 || e2.Value == 0);
    if (e2.Value == 0 || sameMomentBreak) {
        result.Value = 0;
        result.Metadata = ResetState(e1, e2, true, 0);
    } else if (MarksReset(e2)) {
        // A right entry marked as reset already starts a new streak, so its value replaces the
        // left one instead of being added.
        result.Value = e2.Value;
        result.Metadata = ResetState(e1, e2, true, e2.Value);
    } else {
        result.Value = WrappingSum(e1.Value, e2.Value);
        // The reset mark outlives later wins: a broken streak of 0 with max 4, plus 1, gives 1,
        // still marked, with max 4. A plain 3 + 1 gives 4, unmarked, with max 4.
        result.Metadata = ResetState(e1, e2, MarksReset(e1) || e1.Value == 0, result.Value);
    }
    return result;
}

} // namespace

const StatisticAggregateTypeImpl StatisticAggregateTypeImpl::Add{AddRule};
const StatisticAggregateTypeImpl StatisticAggregateTypeImpl::Set{SetRule};
// Returns the larger entry whole, with its own time, update count and metadata; nothing of the
// other is merged in.
const StatisticAggregateTypeImpl StatisticAggregateTypeImpl::Max{
    [](const StatisticEntry& e1, const StatisticEntry& e2) { return e1.Value < e2.Value ? e2 : e1; }};
const StatisticAggregateTypeImpl StatisticAggregateTypeImpl::Min{
    [](const StatisticEntry& e1, const StatisticEntry& e2) { return e2.Value < e1.Value ? e2 : e1; }};
const StatisticAggregateTypeImpl StatisticAggregateTypeImpl::Avg{AvgRule};
const StatisticAggregateTypeImpl StatisticAggregateTypeImpl::Streak{StreakRule};

const StatisticAggregateTypeImpl& StatisticAggregateTypeImpl::GetImpl(StatisticAggregateType type)
{
    switch (type) {
    case StatisticAggregateType::Add:
        return Add;
    case StatisticAggregateType::Set:
        return Set;
    case StatisticAggregateType::Max:
        return Max;
    case StatisticAggregateType::Min:
        return Min;
    case StatisticAggregateType::Avg:
        return Avg;
    case StatisticAggregateType::Streak:
        return Streak;
    }
    // Reached only by a number cast to the enum that matches none of the six cases.
    throw Exception("could not find implementation for " + QString::number(qint32(type)));
}

StatisticEntry StatisticAggregateTypeImpl::Aggregate(const StatisticEntry& e1, const StatisticEntry& e2) const
{
    return _function(e1, e2);
}

} // namespace CorvaneApi
