/*
 * Holds the entries a bundle draws from, with the number to pick and whether repeats are allowed.
 */
#pragma once

#include "connector/wire/records/commerce/BundleEntry.h"

/// A bundle described with weighted entries.
struct BundleConfig {
    QList<BundleEntry> bundleEntries;
    qint32 numberOfEntriesToPick = 0;
    bool allowDuplicates = false;

    // False for a default-constructed config, whose list is empty.
    bool HasEntries() const { return !bundleEntries.isEmpty(); }

    void Members(JsonMembers& member)
    {
        member("bundleEntries", bundleEntries);
        member("numberOfEntriesToPick", numberOfEntriesToPick);
        member("allowDuplicates", allowDuplicates);
    }
};
