/*
 * Answers questions about the device, the platform and the application, and passes log lines and
 * times on to the engine. The device id and the client id come from the store's IUtils and are
 * kept once obtained, while version, operating system and model are read from the engine on each
 * call. The user agent is put together from these answers and the configuration.
 */
#include "backend/Utils.h"

#include "backend/PlatformUtils.h"
#include "engine/core/Application.h"
#include "engine/core/Services.h"
#include "platform/DeviceInfo.h"

namespace CorvaneApi {

namespace {

std::unique_ptr<IUtils> ForStore(const CorvaneConfig& config)
{
    // Amazon is the one special case; every other store value gets the Google answers.
    if (config.GetAndroidStore() == CorvaneConfig::AndroidStore::Amazon)
        return std::make_unique<UtilsAmazon>();
    return std::make_unique<UtilsGoogle>();
}

} // namespace

Utils::Utils(const CorvaneConfig& config) : Utils(config, ForStore(config)) {}

// The configuration is kept by reference, so it must outlive this object.
Utils::Utils(const CorvaneConfig& config, std::unique_ptr<IUtils> implementation)
    : _implementation(std::move(implementation)), _corvaneConfig(config)
{
}

QString Utils::GetDeviceId()
{
    if (_deviceId.isEmpty())
        _deviceId = _implementation->GetDeviceId();
    return _deviceId;
}

ClientGeneratedId Utils::GetClientGeneratedId()
{
    // The first answer is kept whatever it holds, unlike the device id, where an empty answer does
    // not count.
    if (!_clientGeneratedId)
        _clientGeneratedId = _implementation->GetClientGeneratedId();
    return *_clientGeneratedId;
}

QString Utils::GetVersion() const
{
    return Application::Version();
}

QString Utils::GetOperatingSystem() const
{
    return Services::Get<DeviceInfo>().OperatingSystem();
}

QString Utils::GetDeviceModel() const
{
    return Services::Get<DeviceInfo>().Model();
}

QString Utils::GetPlatformTitleCase()
{
    const QString platform = GetPlatform();
    // The tail is lowered as well, so "ANDROID" gives "Android"; an empty platform stays empty.
    return platform.isEmpty() ? platform : platform.left(1).toUpper() + platform.mid(1).toLower();
}

QString Utils::GetUserAgent()
{
    return Format("{0}/{1}/{2}", GetPlatformTitleCase(), _corvaneConfig.GetApplicationName(), GetVersion());
}

// The leading :: names the engine's log; inside this class a plain Log means this method.
void Utils::Log(const QString& tag, const QString& message)
{
    ::Log::Info("[{0}] {1}", tag, message);
}

void Utils::LogWarning(const QString& tag, const QString& message)
{
    ::Log::Warning("[{0}] {1}", tag, message);
}

void Utils::LogError(const QString& tag, const QString& message)
{
    ::Log::Error("[{0}] {1}", tag, message);
}

DateTime Utils::ToDateTime(qint64 epochMilliseconds)
{
    return ToUtcDateTime(epochMilliseconds).ToLocalTime();
}

DateTime Utils::ToUtcDateTime(qint64 epochMilliseconds)
{
    return DateTime::FromUnixMilliseconds(epochMilliseconds).WithKind(DateTimeKind::Utc);
}

} // namespace CorvaneApi
