#pragma once

#include "backend/ClientGeneratedId.h"
#include "backend/CorvaneConfig.h"
#include "backend/IUtils.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"

#include <memory>

namespace CorvaneApi {

/// Everything the backend asks about the device and platform, the backend's log and a few conversions.
class Utils {
public:
    /// Picks the platform's answers by the configured store.
    explicit Utils(const CorvaneConfig& config);
    Utils(const CorvaneConfig& config, std::unique_ptr<IUtils> implementation);

    /// Asked once; an empty answer is asked again next time.
    QString GetDeviceId();
    QString GetLocale() { return _implementation->GetLocale(); }
    QString GetTimeZoneId() { return _implementation->GetTimeZoneId(); }
    QString GetPlatform() { return _implementation->GetPlatform(); }
    Promise<QString> GetAdvertisingId() { return _implementation->GetAdvertisingId(); }
    ClientGeneratedId GetClientGeneratedId();
    qint32 GetApplicationId() const { return _corvaneConfig.GetApplicationId(); }
    CorvaneConfig::Environment GetEnvironment() const { return _corvaneConfig.GetEnvironment(); }

    QString GetVersion() const;
    QString GetOperatingSystem() const;
    QString GetDeviceModel() const;
    /// "android" gives "Android".
    QString GetPlatformTitleCase();
    /// Platform in title case, application name and version.
    QString GetUserAgent();

    /// "[tag] message" in the engine's log.
    static void Log(const QString& tag, const QString& message);
    static void LogWarning(const QString& tag, const QString& message);
    static void LogError(const QString& tag, const QString& message);

    /// Epoch milliseconds as local time, and as UTC.
    static DateTime ToDateTime(qint64 epochMilliseconds);
    static DateTime ToUtcDateTime(qint64 epochMilliseconds);

    /// A plain promise that follows the typed one.
    template <class T>
    static Promise<> ToNonGenericPromise(const Promise<T>& promise)
    {
        const Promise<> plain;
        promise.Then(Owner::Process(), [plain](const T&) { plain.Resolve(); })
            .Catch(Owner::Process(), [plain](const std::exception&) { plain.Reject(std::current_exception()); });
        return plain;
    }

private:
    std::unique_ptr<IUtils> _implementation;
    const CorvaneConfig& _corvaneConfig;
    QString _deviceId;
    std::optional<ClientGeneratedId> _clientGeneratedId;
};

} // namespace CorvaneApi
