#pragma once

#include <QString>

/// What the device tells about itself: the facts the game server is sent with every request.
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;

    virtual QString Model() = 0;
    virtual QString OperatingSystem() = 0;
    /// Made once and kept in its own file of the profile folder, so that it outlives the player's other files.
    virtual QString UniqueIdentifier() = 0;
    /// Empty when the device has none to give.
    virtual QString AdvertisingId() = 0;
    /// Language and country, such as "en_GB".
    virtual QString Locale() = 0;
    /// Such as "Europe/Stockholm".
    virtual QString TimeZoneId() = 0;
};

/// A desktop computer: it has no advertising id.
class DesktopDeviceInfo : public DeviceInfo {
public:
    static inline const QString DeviceIdFile = "device-id";

    QString Model() override;
    QString OperatingSystem() override;
    QString UniqueIdentifier() override;
    QString AdvertisingId() override { return {}; }
    QString Locale() override;
    QString TimeZoneId() override;
};
