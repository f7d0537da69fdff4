#pragma once

#include "engine/core/Json.h"

#include <QList>
#include <QString>

/// The device identity to use when the game runs under the developer's tools rather than on a phone.
class EditorDevice {
public:
    enum class DeviceIdType {
        ManualFixed = 0,
        ManualEnvironmentSpecific = 1,
        AutoFixed = 2,
        AutoEnvironmentSpecific = 3
    };

    /// Environment as the backend configuration numbers it: Staging 0, Beta 1, Production 2.
    struct EnvironmentSpecificString {
        int Environment = 0;
        QString Value;
        void Members(JsonMembers& member)
        {
            member("Environment", Environment);
            member("Value", Value);
        }
    };

    QString AdvertisingId;
    DeviceIdType deviceIdType = DeviceIdType::ManualFixed;
    QString DeviceId;
    QList<EnvironmentSpecificString> DeviceIdEnvironmentSpecific;
    QString DeviceIdPlayerPrefKeyFixed;
    QList<EnvironmentSpecificString> DeviceIdPlayerPrefKeysEnvironmentSpecific;

    /// Manual and fixed, no ids, one empty entry per environment, and the fixed preference key.
    void Reset();

    void Members(JsonMembers& member)
    {
        member("AdvertisingId", AdvertisingId);
        member("deviceIdType", deviceIdType);
        member("DeviceId", DeviceId);
        member("DeviceIdEnvironmentSpecific", DeviceIdEnvironmentSpecific);
        member("DeviceIdPlayerPrefKeyFixed", DeviceIdPlayerPrefKeyFixed);
        member("DeviceIdPlayerPrefKeysEnvironmentSpecific", DeviceIdPlayerPrefKeysEnvironmentSpecific);
    }
};
