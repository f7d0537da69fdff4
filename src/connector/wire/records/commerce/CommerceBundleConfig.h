#pragma once

#include "connector/wire/records/commerce/CommerceBundleConfigEntry.h"

/// What opening a bundle gives: that many entries, with or without repeats.
struct CommerceBundleConfig {
    qint32 numberOfEntriesToPick = 0;
    bool allowDuplicates = false;
    QList<CommerceBundleConfigEntry> bundleEntries;

    void Members(JsonMembers& member)
    {
        member("numberOfEntriesToPick", numberOfEntriesToPick);
        member("allowDuplicates", allowDuplicates);
        member("bundleEntries", bundleEntries, JsonFlag::OneOrMany);
    }
};
