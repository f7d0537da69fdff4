#pragma once

#include "engine/core/Json.h"

/// One product a bundle can give and how many of it.
struct CommerceBundleConfigEntry {
    QString productName;
    qint32 amount = 0;

    void Members(JsonMembers& member)
    {
        member("productName", productName);
        member("amount", amount);
    }
};
