#pragma once

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"

#include <QString>

#include <memory>
#include <optional>

/// The server settings' client properties: named JSON tables. The game reads its corrections, curves and switches
/// from them; the backend's settings store provides this service.
class ClientProperties {
public:
    virtual ~ClientProperties() = default;
    /// Nothing when the server sent no such property.
    virtual std::optional<JsonValue> GetClientProperty(const QString& key) const = 0;
    /// The same, shared: settings that keep what they parsed hand out the same one for as long as the property stays
    /// the same, so that a reader may keep what it made of it while that one comes back.
    virtual std::shared_ptr<const JsonValue> SharedClientProperty(const QString& key) const
    {
        auto value = GetClientProperty(key);
        return value ? std::make_shared<const JsonValue>(std::move(*value)) : nullptr;
    }
};

/// The property `key` read as a T; `fallback` when no settings are provided, the server sent none, or it is
/// unreadable (logged).
template <class T>
T ReadClientProperty(const QString& key, T fallback = T())
{
    const ClientProperties* properties = Services::Find<ClientProperties>();
    if (!properties)
        return fallback;
    const auto value = properties->GetClientProperty(key);
    if (!value)
        return fallback;
    try {
        return JsonAs<T>(**value);
    } catch (const JsonError& error) {
        Log::Error("The client property {0} is unreadable: {1}", key, error.Message());
        return fallback;
    }
}
