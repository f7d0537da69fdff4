#pragma once

#include "backend/CorvaneConfig.h"
#include "backend/CorvaneMethods.h"
#include "backend/CorvaneRequests.h"
#include "backend/SettingsData.h"
#include "connector/wire/records/requests/game/RequestSettings.h"

/// The settings call.
class CommonRequests : public CorvaneRequests {
public:
    using CorvaneRequests::CorvaneRequests;
    /// With this device's id; an empty ad configuration id is sent as null.
    Answer<RequestSettings> Settings(const QString& adConfigId) const;
};

/// The server's configuration of the game: fetched at every login and when the application comes back after the
/// settings have grown old, kept on the device, and read by every table that the server can change.
class CommonMethods : public CorvaneMethods<CommonRequests> {
public:
    static inline const QString Tag = "CommonMethods";

    CommonMethods();

    void Init(const CorvaneMethodsParams& parameters) override;
    void OnLogin(const LoginResult& loginResult) override;
    void OnLogout(bool clearPersistence) override;
    void TryRefreshData() override;

    Promise<std::shared_ptr<::Settings>> RequestGetSettings();
    /// More than the refresh interval since the last successful fetch, either way on the clock.
    bool IsTimeToRefresh() const;
    std::optional<TimeSpan> SettingsAge() const;
    /// The stored settings' time stamp, or now (UTC epoch milliseconds) when none are stored.
    qint64 Timestamp();
    /// Stores an answer obtained elsewhere, as a fetched one.
    void UpdateLocalSettingsData(const ::Settings& answer);

    SettingsPersistedData& SettingsData() { return *_settingsData; }
    std::shared_ptr<SettingsPersistedData> SharedSettingsData() const { return _settingsData; }
    Event<std::shared_ptr<::SettingsData>>& OnSettingsUpdated() { return _onSettingsUpdated; }

    void SetAdConfig(std::optional<CorvaneConfig::AdConfig> adConfig) { _adConfig = std::move(adConfig); }
    void SetSettingsRefreshIntervalMinutes(qint32 minutes) { _settingsRefreshIntervalMinutes = minutes; }

private:
    std::optional<CorvaneConfig::AdConfig> _adConfig;
    std::shared_ptr<SettingsPersistedData> _settingsData;
    qint32 _settingsRefreshIntervalMinutes = 30;
    std::optional<DateTime> _settingsLastRequestedTime;
    Event<std::shared_ptr<::SettingsData>> _onSettingsUpdated;
};
