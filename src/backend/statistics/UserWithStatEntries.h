#pragma once

#include "backend/statistics/StatisticEntry.h"
#include "connector/wire/records/user/UserWithStats.h"

#include <QList>

#include <memory>
#include <optional>

namespace CorvaneApi {

/// A user found online, with the statistics asked for.
struct UserWithStatEntries {
    std::shared_ptr<::User> User;
    QList<StatisticEntry> StatisticEntries;

    /// A found user's statistics, each as one update made now, without a rule.
    static UserWithStatEntries FromWire(const UserWithStats& found)
    {
        UserWithStatEntries user{found.user, {}};
        for (const GetStatisticsEntry& wire : found.statisticEntries) {
            auto metadata = std::make_shared<StatisticMetadata>();
            for (const KeyValue& pair : wire.metadata)
                metadata->insert(pair.key, pair.value);
            StatisticEntry entry = StatisticEntry::Create(qint32(wire.value), metadata);
            entry.Name = StatisticName::FromName(wire.name);
            user.StatisticEntries.append(entry);
        }
        return user;
    }

    /// The first entry of that name.
    std::optional<StatisticEntry> EntryForName(const StatisticName& name) const
    {
        for (const StatisticEntry& entry : StatisticEntries)
            if (entry.Name == name)
                return entry;
        return std::nullopt;
    }
};

} // namespace CorvaneApi
