#pragma once

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Owner.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct SettingsData;
class QObject;

namespace Economy {

/// A client property's raw text by key; empty when the settings lack it.
using ClientPropertySource = std::function<QString(const QString&)>;

/// The properties of received settings.
ClientPropertySource PropertiesOf(const std::shared_ptr<SettingsData>& settings);
/// Calls `apply` with every settings update for as long as `owner` lives, and at once when the device is offline
/// and holds settings from an earlier start.
void FollowSettings(QObject* owner, const std::function<void(const std::shared_ptr<SettingsData>&)>& apply);
/// Stops that.
void UnfollowSettings(QObject* owner);
/// Whether the application controller has received the server settings (before it exists: settings are at hand).
bool SettingsReceived();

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
