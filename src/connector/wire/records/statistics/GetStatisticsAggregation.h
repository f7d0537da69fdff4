#pragma once

#include "connector/wire/records/statistics/GetStatisticsEntry.h"

/// One time window (epoch milliseconds) and the owner's and per-rival values in it.
struct GetStatisticsAggregation {
    qint32 offset = 0;
    qint64 from = 0;
    qint64 to = 0;
    QList<GetStatisticsEntry> entries;
    QList<GetStatisticsEntry> rivalryEntries;

    void Members(JsonMembers& member)
    {
        member("offset", offset);
        member("from", from);
        member("to", to);
        member("entries", entries, JsonFlag::OneOrMany);
        member("rivalryEntries", rivalryEntries, JsonFlag::OneOrMany);
    }
};
