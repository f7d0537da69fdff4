/*
 * Creates, adds, compares and prints statistic entries. Adding hands the arithmetic to the left
 * entry's rule and then fills in whatever name or rule the result lacks, so an entry fresh from
 * Create can be added to a named one without knowing either.
 */
#include "backend/statistics/StatisticEntry.h"

#include "backend/statistics/StatisticAggregateTypeImpl.h"
#include "engine/core/Clock.h"
#include "engine/core/Faults.h"

#include <QStringList>

namespace CorvaneApi {

StatisticEntry StatisticEntry::Create(qint32 value, std::shared_ptr<const StatisticMetadata> metadata)
{
    StatisticEntry entry;
    entry.Value = value;
    entry.Metadata = std::move(metadata);
    entry.LastUpdate = Clock::UtcNow();
    entry.Updates = 1;
    return entry;
}

StatisticEntry StatisticEntry::PreserveValues(StatisticEntry n, const StatisticEntry& a, const StatisticEntry& b)
{
    // Works on a copy, so neither operand changes; values already present in it are kept.
    if (!n.Name)
        n.Name = a.Name ? a.Name : b.Name;
    if (!n.AggregateTypeImpl)
        n.AggregateTypeImpl = a.AggregateTypeImpl ? a.AggregateTypeImpl : b.AggregateTypeImpl;
    return n;
}

StatisticEntry StatisticEntry::operator+(const StatisticEntry& b) const
{
    const StatisticEntry& a = *this;
    // Null entries are handled before the rule is checked, so a null left entry needs no rule. It
    // still lends its name and rule: a null "wins" entry plus CreateOne gives 1 under that name.
    // Two nulls give a null.
    if (a.Null)
        return PreserveValues(b, a, b);
    if (b.Null)
        return PreserveValues(a, a, b);
    if (!a.AggregateTypeImpl)
        throw Exception("The statistic " + (a.Name ? a.Name->ToString() : QString("without a name")) +
                        " has no rule to add with");
    // Needed because Max, Min and Set may return the right operand's data, which has no name, and
    // for Max and Min no rule, when it came from Create.
    return PreserveValues(a.AggregateTypeImpl->Aggregate(a, b), a, b);
}

bool StatisticEntry::operator==(const StatisticEntry& other) const
{
    return Name == other.Name && AggregateTypeImpl == other.AggregateTypeImpl && Value == other.Value &&
           LastUpdate == other.LastUpdate && Updates == other.Updates && Metadata == other.Metadata;
}

// Covers the same fields as operator==, with rule and metadata hashed by address as they are
// compared by address. The result therefore holds only within one run and must not be stored.
int StatisticEntry::GetHashCode() const
{
    // Unsigned, so the multiplication may wrap without undefined behaviour.
    const auto combine = [](uint hash, uint next) { return (hash * 397u) ^ next; };
    uint hash = Name ? uint(Name->GetHashCode()) : 0u;
    hash = combine(hash, uint(::qHash(quintptr(AggregateTypeImpl))));
    hash = combine(hash, uint(Value));
    hash = combine(hash, uint(::qHash(LastUpdate.Ticks())));
    hash = combine(hash, uint(::qHash(Updates)));
    hash = combine(hash, uint(::qHash(quintptr(Metadata.get()))));
    return int(hash);
}

QString StatisticEntry::ToString() const
{
    QString metadata = "null";
    if (Metadata) {
        QStringList pairs;
        for (const auto& [key, value] : *Metadata)
            pairs.append(key + "=" + value);
        metadata = pairs.join(';');
    }
    return QString("%1 value: %2 lastUpdate: %3 updates: %4 metadata: %5")
        .arg(Name ? Name->ToString() : QString("null"))
        .arg(Value)
        .arg(LastUpdate.ToString())
        .arg(Updates)
        .arg(metadata);
}

} // namespace CorvaneApi
