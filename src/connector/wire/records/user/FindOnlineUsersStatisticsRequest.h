#pragma once

#include "engine/core/Json.h"

/// Which statistics to return with each online user, and the time type to read them in.
struct FindOnlineUsersStatisticsRequest {
    QList<QString> statisticNames;
    QString aggregation;

    void Members(JsonMembers& member)
    {
        member("statisticNames", statisticNames);
        member("aggregation", aggregation);
    }
};
