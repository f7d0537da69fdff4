#pragma once

#include "engine/core/Json.h"

#include <QString>

/// A pair of texts: tracking variables, metadata and form fields.
struct KeyValue {
    QString key;
    QString value;

    KeyValue() = default;
    KeyValue(QString key, QString value) : key(std::move(key)), value(std::move(value)) {}

    bool operator==(const KeyValue&) const = default;
    void Members(JsonMembers& member)
    {
        member("key", key);
        member("value", value);
    }
};
