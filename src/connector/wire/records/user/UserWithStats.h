#pragma once

#include "connector/wire/records/statistics/GetStatisticsEntry.h"
#include "connector/wire/records/user/User.h"

/// One online user with the statistics asked for.
struct UserWithStats {
    std::shared_ptr<User> user;
    QList<GetStatisticsEntry> statisticEntries;

    void Members(JsonMembers& member)
    {
        member("user", user);
        member("statisticEntries", statisticEntries, JsonFlag::OneOrMany);
    }
};
