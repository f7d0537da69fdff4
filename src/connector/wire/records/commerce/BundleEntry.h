#pragma once

#include "engine/core/Json.h"

/// One weighted entry of a bundle.
struct BundleEntry {
    QString productName;
    qint32 weight = 0;
    qint32 amount = 0;

    void Members(JsonMembers& member)
    {
        member("productName", productName);
        member("weight", weight);
        member("amount", amount);
    }
};
