#pragma once

#include "connector/wire/ClientConfig.h"

#include "backend/EditorDevice.h"
#include "connector/wire/ConnectorSecrets.h"
#include "engine/core/Json.h"

#include <QList>
#include <QString>

/// What a client needs to reach one game server: its address and the values it shares with it. The server writes
/// them into its client.json.

/// The backend's configuration: which server environment the game talks to, where that server is, which application
/// it speaks for, the store it came from and the wallet currencies there are. One for the application.
class CorvaneConfig {
public:
    enum class Environment { Staging = 0, Beta = 1, Production = 2 };
    enum class Platform { Android = 0, iOS = 1, Amazon = 2, WebGL = 3, Mac = 4 };
    enum class AndroidStore { GooglePlay = 0, Amazon = 1 };
    enum class CurrencyId {
        Coin = 1,
        Star = 2,
        IAP = 3,
        FacebookConnect = 4,
        TournamentPoints = 5,
        Ink = 6,
        Hint = 7,
        Chips = 8,
        Stamp = 9,
        Gem = 10,
        Dust = 11,
        Crystal = 12,
        SuperHint = 20,
        MegaHint = 21,
        CustomCurrency1 = 30,
        CustomCurrency2 = 31,
        CustomCurrency3 = 32,
        CustomCurrency4 = 33,
        CustomCurrency5 = 34,
        CustomCurrency6 = 35,
    };
    enum class LoginRegistrationType { Auto = 0, Manual = 1 };

    struct Currency {
        CurrencyId _id = CurrencyId::Coin;
        void Members(JsonMembers& member) { member("_id", _id); }
    };

    struct AdConfig {
        Environment _environment = Environment::Staging;
        Platform _platform = Platform::Android;
        QString _id;
        void Members(JsonMembers& member)
        {
            member("_environment", _environment);
            member("_platform", _platform);
            member("_id", _id);
        }
    };

    static constexpr const char* ResourceName = "CorvaneConfig";

    /// Loaded from the content on first use; an empty configuration (Staging, no key, no ids) when there is none.
    static CorvaneConfig& Instance();

    /// The override when it is valid, else the built-in address of the environment.
    QString GetServerUrl() const;
    /// The global override when set, else the one of the configured environment.
    QString GetApiUrlOverride() const;
    /// Not empty, absolute and ending in "/api/".
    static bool IsApiUrlOverrideValid(const QString& text);
    static QString DefaultServerUrl(Environment environment);

    Environment GetEnvironment() const { return _environment; }
    QString GetApplicationKey() const { return _applicationKey; }
    AndroidStore GetAndroidStore() const { return _androidStore; }
    QString GetApplicationName() const { return _applicationName; }
    QString GetFacebookGamePageUrl() const { return _facebookGamePageUrl; }
    qint32 GetApplicationId() const;
    /// The Android entry of the configured environment, or null.
    const AdConfig* GetAdConfig() const;
    Platform GetPlatform() const { return Platform::Android; }
    /// "UTC" when none is set.
    QString GetEditorTimeZoneId() const;
    const EditorDevice& GetEditorDevice() const { return _editorDevice; }

    /// The settings shared with the server, read from its client file. The application key among them wins over
    /// the configured one.
    const ConnectorSecrets& GetSecrets() const { return _secrets; }
    /// Points the configured environment at that server and takes its shared values.
    void UseClientFile(const ClientConfig& file);

    void SetEnvironment(Environment environment) { _environment = environment; }

    void Members(JsonMembers& member);

private:
    Environment _environment = Environment::Staging;
    QString _apiUrlOverride;
    QString _stagingApiUrlOverride;
    QString _betaApiUrlOverride;
    QString _productionApiUrlOverride;
    QString _applicationKey;
    QString _applicationName;
    qint32 _applicationIdProduction = 0;
    qint32 _applicationIdBeta = 0;
    qint32 _applicationIdStaging = 0;
    AndroidStore _androidStore = AndroidStore::GooglePlay;
    QList<AdConfig> _adConfigs;
    QString _facebookGamePageUrl;
    QString _editorTimeZoneId;
    EditorDevice _editorDevice;
    ConnectorSecrets _secrets;
};
