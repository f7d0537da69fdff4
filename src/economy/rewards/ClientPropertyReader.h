#pragma once

#include "engine/core/Json.h"
#include "engine/core/Log.h"

#include <QString>

#include <functional>
#include <optional>

namespace Economy {

/// A client property's raw text by key; empty when the settings lack it.
using ClientPropertySource = std::function<QString(const QString&)>;

/// The property decoded; none when it is missing or unreadable (logged), so the caller keeps its current table.
template <class T>
std::optional<T> ReadClientProperty(const ClientPropertySource& property, const QString& key)
{
    const QString raw = property(key);
    if (raw.isEmpty())
        return std::nullopt;
    const auto value = TryFromJson<T>(raw.toUtf8());
    if (!value)
        Log::Warning("Economy: client property {0} is unreadable; keeping the current table", key);
    return value;
}

} // namespace Economy
