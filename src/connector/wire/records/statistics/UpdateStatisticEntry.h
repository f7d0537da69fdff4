#pragma once

#include "connector/wire/records/KeyValue.h"

/// One change to a statistic.
struct UpdateStatisticEntry {
    QString name;
    qint64 value = 0;
    QString ownerType;
    QString ownerId;
    QString rivalType;
    QString rivalId;
    QList<KeyValue> metadata;

    void Members(JsonMembers& member)
    {
        member("name", name);
        member("value", value);
        member("ownerType", ownerType);
        member("ownerId", ownerId);
        member("rivalType", rivalType);
        member("rivalId", rivalId);
        member("metadata", metadata);
    }
};
