#pragma once

#include "engine/core/Json.h"

/// Which values an update should return, before and after.
struct GetUpdatedStatisticRequest {
    QString ownerType;
    QString ownerId;
    QString timeType;
    QList<QString> statisticNames;
    QString aggregation;
    QString rivalType;
    QString rivalId;
    QList<QString> rivalryStatisticNames;

    void Members(JsonMembers& member)
    {
        member("ownerType", ownerType);
        member("ownerId", ownerId);
        member("timeType", timeType);
        member("statisticNames", statisticNames);
        member("aggregation", aggregation);
        member("rivalType", rivalType);
        member("rivalId", rivalId);
        member("rivalryStatisticNames", rivalryStatisticNames, JsonFlag::OneOrMany);
    }
};
