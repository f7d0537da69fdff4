#include "backend/PlatformUtils.h"

#include "backend/CorvaneConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Services.h"
#include "platform/DeviceInfo.h"

#include <QUuid>

namespace CorvaneApi {

QString UtilsAndroid::GetDeviceId()
{
    return Services::Get<DeviceInfo>().UniqueIdentifier();
}

QString UtilsAndroid::GetLocale()
{
    return Services::Get<DeviceInfo>().Locale();
}

QString UtilsAndroid::GetTimeZoneId()
{
    return Services::Get<DeviceInfo>().TimeZoneId();
}

Promise<QString> UtilsGoogle::GetAdvertisingId()
{
    return Promise<QString>::Resolved(Services::Get<DeviceInfo>().AdvertisingId());
}

QString UtilsStandaloneMac::GetDeviceId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

UtilsStub::UtilsStub(const CorvaneConfig& config) : _config(config)
{
    Log::Info("[Corvane] Not running on known platform. Using stub utils");
}

QString UtilsStub::GetDeviceId()
{
    QString id = Preferences::GetString(DeviceIdKey);
    if (id.isEmpty()) {
        id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        Preferences::SetString(DeviceIdKey, id);
    }
    return id;
}

QString UtilsStub::GetTimeZoneId()
{
    return _config.GetEditorTimeZoneId();
}

} // namespace CorvaneApi
