#pragma once

#include "engine/core/OrderedMap.h"

#include <QString>

#include <optional>

/// Builds the tracking variables of a request. Numbers are kept as culture-free text, bools as "True" or "False".
class TrackVars {
public:
    static TrackVars Create() { return {}; }

    /// Throws when the key is already there.
    TrackVars& Add(const QString& key, const QString& value);
    TrackVars& Add(const QString& key, const char* value) { return Add(key, QString(value)); }
    TrackVars& Add(const QString& key, std::optional<bool> value);
    TrackVars& Add(const QString& key, std::optional<double> value);
    TrackVars& Add(const QString& key, std::optional<int> value);
    TrackVars& Add(const QString& key, std::optional<qint64> value);

    const OrderedMap<QString, QString>& BackingMap() const { return _backingMap; }

private:
    OrderedMap<QString, QString> _backingMap;
};
