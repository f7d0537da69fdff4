#pragma once

#include "backend/statistics/Stat.h"
#include "backend/statistics/StatisticAggregateTypeImpl.h"
#include "backend/statistics/StatisticEntry.h"
#include "engine/core/Faults.h"

#include <QList>

#include <functional>
#include <typeindex>

namespace CorvaneApi {

/// What a statistics record's DeclareStats is given: it lists each statistic member, in order, with its Stat.
///
///     struct RegularStats : CorvaneApi::Stats {
///         CorvaneApi::StatisticEntry TotalWins;
///         static void DeclareStats(CorvaneApi::StatDeclarations<RegularStats>& stat)
///         {
///             stat("TotalWins", &RegularStats::TotalWins, {.Prefix = "totalwins"});
///         }
///     };
template <class T>
class StatDeclarations;

/// The statistics of a record class, read from its declarations.
class StatisticAttributeUtil {
public:
    /// How to reach one statistic member of a record.
    struct PropertyInfo {
        QString Name;
        std::type_index DeclaringType = typeid(void);
        std::function<StatisticEntry&(void* instance)> Access;
    };

    /// One declared statistic.
    class StatEntry {
    public:
        QString Prefix;
        const StatisticAggregateTypeImpl* AggregateType = nullptr;
        StatisticAttributeUtil::PropertyInfo PropertyInfo;
        bool Rivalry = false;

        template <class T>
        const StatisticEntry& GetStatisticEntry(const T& instance) const
        {
            return Access(const_cast<T&>(instance));
        }
        template <class T>
        void SetStatisticEntry(T& instance, StatisticEntry entry) const
        {
            Access(instance) = std::move(entry);
        }

    private:
        template <class T>
        StatisticEntry& Access(T& instance) const
        {
            Require(PropertyInfo.DeclaringType == typeid(T), "Reach a statistic through the record that declares it");
            return PropertyInfo.Access(&instance);
        }
    };

    /// In declaration order. Throws when a declaration names an undefined rule.
    template <class T>
    static const QList<StatEntry>& GetStatEntries()
    {
        static const QList<StatEntry> entries = Read<T>();
        return entries;
    }

    template <class T>
    static T CreateInstance()
    {
        return T();
    }

private:
    template <class T>
    static QList<StatEntry> Read()
    {
        StatDeclarations<T> declarations;
        T::DeclareStats(declarations);
        return declarations.Entries;
    }
};

template <class T>
class StatDeclarations {
public:
    void operator()(const QString& name, StatisticEntry T::* member, const Stat& stat)
    {
        StatisticAttributeUtil::StatEntry entry;
        entry.Prefix = stat.Prefix;
        entry.AggregateType = &StatisticAggregateTypeImpl::GetImpl(stat.AggregateType);
        entry.Rivalry = stat.Rivalry;
        entry.PropertyInfo = {name, typeid(T), [member](void* instance) -> StatisticEntry& {
                                  return static_cast<T*>(instance)->*member;
                              }};
        Entries.append(std::move(entry));
    }

    QList<StatisticAttributeUtil::StatEntry> Entries;
};

} // namespace CorvaneApi
