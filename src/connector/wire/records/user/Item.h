#pragma once

#include "engine/core/Json.h"

/// One owned product and how many of it.
struct Item {
    QString name;
    qint32 count = 0;

    void Members(JsonMembers& member)
    {
        member("name", name);
        member("count", count);
    }
};
