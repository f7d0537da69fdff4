#pragma once

#include "engine/core/Json.h"

/// One query of statistics of an owner, optionally against a rival.
struct GetStatisticsRequestEntry {
    QString ownerType;
    QString ownerId;
    QString timeType;
    QList<QString> statisticNames;
    QString aggregation;
    qint32 aggregationOffset = 0;
    QString rivalType;
    QString rivalId;
    QList<QString> rivalryStatisticNames;

    void Members(JsonMembers& member)
    {
        member("ownerType", ownerType);
        member("ownerId", ownerId);
        member("timeType", timeType);
        member("statisticNames", statisticNames, JsonFlag::OneOrMany);
        member("aggregation", aggregation);
        member("aggregationOffset", aggregationOffset);
        member("rivalType", rivalType);
        member("rivalId", rivalId);
        member("rivalryStatisticNames", rivalryStatisticNames, JsonFlag::OneOrMany);
    }
};
