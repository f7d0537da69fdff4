#pragma once

#include "backend/statistics/StatisticEntry.h"
#include "connector/wire/records/user/User.h"

#include <QList>

#include <memory>
#include <optional>

namespace CorvaneApi {

/// A user found online, with the statistics asked for.
struct UserWithStatEntries {
    std::shared_ptr<::User> User;
    QList<StatisticEntry> StatisticEntries;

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
