#pragma once

#include "engine/core/Format.h"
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
    template <class V>
        requires std::is_arithmetic_v<V>
    TrackVars& Add(const QString& key, V value)
    {
        return Add(key, ToText(value));
    }
    /// An empty optional is kept as null.
    template <class V>
        requires std::is_arithmetic_v<V>
    TrackVars& Add(const QString& key, const std::optional<V>& value)
    {
        return Add(key, value ? ToText(*value) : QString());
    }

    const OrderedMap<QString, QString>& BackingMap() const { return _backingMap; }

private:
    OrderedMap<QString, QString> _backingMap;
};
