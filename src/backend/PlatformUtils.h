#pragma once

#include "backend/IUtils.h"

class CorvaneConfig;

namespace CorvaneApi {

/// An Android phone, through the device's own facts.
class UtilsAndroid : public IUtils {
public:
    QString GetDeviceId() override;
    QString GetLocale() override;
    QString GetPlatform() override { return "androidunknown"; }
    QString GetTimeZoneId() override;
    ClientGeneratedId GetClientGeneratedId() override { return ClientGeneratedId::Unavailable(); }
    Promise<QString> GetAdvertisingId() override { return Promise<QString>::Resolved(QString()); }
};

/// Installed from the Play store, which gives an advertising id.
class UtilsGoogle : public UtilsAndroid {
public:
    QString GetPlatform() override { return "android"; }
    Promise<QString> GetAdvertisingId() override;
};

class UtilsAmazon : public UtilsAndroid {
public:
    QString GetPlatform() override { return "amazon"; }
};

class UtilsStandaloneMac : public IUtils {
public:
    /// A new id at every call.
    QString GetDeviceId() override;
    QString GetLocale() override { return "en_US"; }
    QString GetPlatform() override { return "mac"; }
    QString GetTimeZoneId() override { return "UTC"; }
    ClientGeneratedId GetClientGeneratedId() override { return ClientGeneratedId::Unavailable(); }
    Promise<QString> GetAdvertisingId() override { return Promise<QString>::Resolved(QString()); }
};

/// For a platform the library does not know: the device id lives in the preferences.
class UtilsStub : public IUtils {
public:
    static inline const QString DeviceIdKey = "DeviceId";

    explicit UtilsStub(const CorvaneConfig& config);
    QString GetDeviceId() override;
    QString GetLocale() override { return "en_US"; }
    QString GetPlatform() override { return "android"; }
    QString GetTimeZoneId() override;
    ClientGeneratedId GetClientGeneratedId() override { return ClientGeneratedId::Unavailable(); }
    Promise<QString> GetAdvertisingId() override { return Promise<QString>::Resolved(QString()); }

private:
    const CorvaneConfig& _config;
};

} // namespace CorvaneApi
