#pragma once

#include "connector/wire/records/KeyValue.h"

/// One statistic value; 0 updates means it was never set.
struct GetStatisticsEntry {
    QString name;
    qint64 value = 0;
    qint64 lastUpdate = 0;
    qint64 updates = 0;
    QList<KeyValue> metadata;

    void Members(JsonMembers& member)
    {
        member("name", name);
        member("value", value);
        member("lastUpdate", lastUpdate);
        member("updates", updates);
        member("metadata", metadata, JsonFlag::OneOrMany);
    }
};
