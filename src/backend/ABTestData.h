/*
 * Keeps two server answers about the player on disk, the A/B tests and the segment tags. Each has
 * a plain record that lists its JSON members and answers lookups, and a persisted wrapper that
 * loads or creates the record, asks it or refills it, and hands it back to be stored.
 */
#pragma once

#include "backend/PersistedData.h"
#include "connector/wire/records/settings/ABTest.h"

#include <QList>

/// One test the player takes part in, and the group the server put the player in.
struct ABTestEntryData {
    QString _name;
    QString _group;
    QString _data;

    void Members(JsonMembers& member)
    {
        // The strings are the keys of the stored JSON, so renaming one loses what earlier runs
        // saved under it.
        member("_name", _name);
        member("_group", _group);
        member("_data", _data);
    }
};

struct ABTestData {
    QList<ABTestEntryData> _abTests;

    bool HasTests() const { return !_abTests.isEmpty(); }
    /// Name and group compared exactly.
    bool ContainsTest(const QString& name, const QString& group) const
    {
        for (const ABTestEntryData& entry : _abTests)
            if (entry._name == name && entry._group == group)
                return true;
        return false;
    }
    void Set(const QList<ABTest>& tests)
    {
        // The new list replaces the old one whole: a test the server no longer sends is gone after
        // this.
        _abTests.clear();
        for (const ABTest& test : tests)
            _abTests.append({test.name, test.group, test.data});
    }

    void Members(JsonMembers& member) { member("_abTests", _abTests); }
};

class ABTestPersistedData : public CorvanePersistedData<ABTestData> {
public:
    explicit ABTestPersistedData(QString fileName = "ABTestData") : CorvanePersistedData(std::move(fileName)) {}

    void Set(const QList<ABTest>& tests)
    {
        auto data = GetOrCreateNew();
        data->Set(tests);
        // Named with its base because this class's own Set hides the inherited one, which takes
        // the record itself.
        CorvanePersistedData::Set(data);
    }
    // Before anything was stored, the lookup works on a newly created record with an empty list
    // and answers false.
    bool HasTests() { return GetOrCreateNew()->HasTests(); }
    bool ContainsTest(const QString& name, const QString& group) { return GetOrCreateNew()->ContainsTest(name, group); }
};

/// The server's tags for the player's segment.
struct SegmentationTagData {
    QList<QString> _tags;

    // The comparison is case-sensitive, so "Payer" does not match "payer".
    bool Contains(const QString& tag) const { return _tags.contains(tag); }
    void Set(const QList<QString>& tags) { _tags = tags; }

    void Members(JsonMembers& member) { member("_tags", _tags); }
};

class SegmentationPersistedData : public CorvanePersistedData<SegmentationTagData> {
public:
    explicit SegmentationPersistedData(QString fileName = "SegmentationData")
        : CorvanePersistedData(std::move(fileName))
    {
    }

    void Set(const QList<QString>& tags)
    {
        auto data = GetOrCreateNew();
        data->Set(tags);
        CorvanePersistedData::Set(data);
    }
    bool ContainsTag(const QString& tag) { return GetOrCreateNew()->Contains(tag); }
};
