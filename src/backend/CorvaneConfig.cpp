#include "backend/CorvaneConfig.h"

#include "engine/core/Files.h"

#include <QUrl>

void EditorDevice::Reset()
{
    deviceIdType = DeviceIdType::ManualFixed;
    DeviceId.clear();
    AdvertisingId.clear();
    DeviceIdEnvironmentSpecific.clear();
    DeviceIdPlayerPrefKeysEnvironmentSpecific.clear();
    for (int environment = 0; environment < 3; ++environment) {
        DeviceIdEnvironmentSpecific.append(EnvironmentSpecificString{environment, {}});
        DeviceIdPlayerPrefKeysEnvironmentSpecific.append(EnvironmentSpecificString{environment, {}});
    }
    DeviceIdPlayerPrefKeyFixed = "EDITOR_DEVICE_ID_FIXED";
}

CorvaneConfig& CorvaneConfig::Instance()
{
    static CorvaneConfig* const instance = [] {
        auto* config = new CorvaneConfig;
        const QString path = QString("content/backend/") + ResourceName + ".json";
        if (Resources::Exists(path))
            *config = FromJson<CorvaneConfig>(Resources::Read(path));
        return config;
    }();
    return *instance;
}

QString CorvaneConfig::DefaultServerUrl(Environment environment)
{
    switch (environment) {
    case Environment::Beta:
        return "https://beta.lettaro.net/api/";
    case Environment::Production:
        return "https://play.lettaro.net/api/";
    default:
        return "https://staging.lettaro.net/api/";
    }
}

QString CorvaneConfig::GetServerUrl() const
{
    const QString chosen = GetApiUrlOverride();
    return IsApiUrlOverrideValid(chosen) ? chosen : DefaultServerUrl(_environment);
}

QString CorvaneConfig::GetApiUrlOverride() const
{
    if (!_apiUrlOverride.isEmpty())
        return _apiUrlOverride;
    switch (_environment) {
    case Environment::Beta:
        return _betaApiUrlOverride;
    case Environment::Production:
        return _productionApiUrlOverride;
    default:
        return _stagingApiUrlOverride;
    }
}

bool CorvaneConfig::IsApiUrlOverrideValid(const QString& text)
{
    if (text.isEmpty())
        return false;
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.isRelative() && !url.host().isEmpty() && text.endsWith("/api/");
}

qint32 CorvaneConfig::GetApplicationId() const
{
    switch (_environment) {
    case Environment::Beta:
        return _applicationIdBeta;
    case Environment::Production:
        return _applicationIdProduction;
    default:
        return _applicationIdStaging;
    }
}

const CorvaneConfig::AdConfig* CorvaneConfig::GetAdConfig() const
{
    for (const AdConfig& entry : _adConfigs)
        if (entry._platform == Platform::Android && entry._environment == _environment)
            return &entry;
    return nullptr;
}

QString CorvaneConfig::GetEditorTimeZoneId() const
{
    return _editorTimeZoneId.isEmpty() ? "UTC" : _editorTimeZoneId;
}

void CorvaneConfig::UseClientFile(const ClientConfig& file)
{
    const bool hasId = file.applicationId != 0;
    switch (_environment) {
    case Environment::Beta:
        _betaApiUrlOverride = file.url;
        _applicationIdBeta = hasId ? file.applicationId : _applicationIdBeta;
        break;
    case Environment::Production:
        _productionApiUrlOverride = file.url;
        _applicationIdProduction = hasId ? file.applicationId : _applicationIdProduction;
        break;
    default:
        _stagingApiUrlOverride = file.url;
        _applicationIdStaging = hasId ? file.applicationId : _applicationIdStaging;
    }
    _secrets = file;
    if (!_secrets.applicationKey.isEmpty())
        _applicationKey = _secrets.applicationKey;
}

void CorvaneConfig::Members(JsonMembers& member)
{
    member("_environment", _environment);
    member("_apiUrlOverride", _apiUrlOverride);
    member("_stagingApiUrlOverride", _stagingApiUrlOverride);
    member("_betaApiUrlOverride", _betaApiUrlOverride);
    member("_productionApiUrlOverride", _productionApiUrlOverride);
    member("_applicationKey", _applicationKey);
    member("_applicationName", _applicationName);
    member("_applicationIdProduction", _applicationIdProduction);
    member("_applicationIdBeta", _applicationIdBeta);
    member("_applicationIdStaging", _applicationIdStaging);
    member("_androidStore", _androidStore);
    member("_adConfigs", _adConfigs);
    member("_facebookGamePageUrl", _facebookGamePageUrl);
    member("_editorTimeZoneId", _editorTimeZoneId);
    member("_editorDevice", _editorDevice);
}
