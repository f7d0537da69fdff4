#pragma once

#include "game/rules/MatchConfiguration.h"
#include "game/rules/MatchReport.h"
#include "playerstate/profile/DisplayUser.h"
#include "playerstate/records/LocalPreferences.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "shell/model/SettingsRecords.h"

#include <QMap>

#include <memory>

class EventConfigurationBase;

/// The badges over the home tabs.
enum class BadgeType { None = 0, Rewards = 1, Events = 2, Home = 3, Social = 4, Shop = 5, TilesHub = 6 };

/// The tiles hub's filters.
enum class TilesFilterType { AllTiles, Chapter, Journey, DailyChallenge };

namespace Global {

/// The one model of the application: the match and event being played, the player's preferences, the badges of the
/// home tabs and the settings records that many screens read. It lives from its first use to the end.
class Model {
public:
    static Model& getInstance();

    QMap<BadgeType, int>& badgeAlertLevels() { return _badgeAlertLevels; }

    /// Taken from the private user state on first use.
    std::shared_ptr<LocalPreferences> localPreferences();
    void setLocalPreferences(std::shared_ptr<LocalPreferences> preferences)
    {
        _localPreferences = std::move(preferences);
    }

    std::shared_ptr<IOSPermissionChecks> iOSPermissionChecks() const { return _iOSPermissionChecks; }
    void setIOSPermissionChecks(std::shared_ptr<IOSPermissionChecks> checks)
    {
        _iOSPermissionChecks = std::move(checks);
    }

    std::shared_ptr<MatchReport> currentMatchReport() const { return _currentMatchReport; }
    void setCurrentMatchReport(std::shared_ptr<MatchReport> report) { _currentMatchReport = std::move(report); }

    /// Taken from the device's save data on first use, and again after it was set to null.
    std::shared_ptr<SaveDataManager::ActiveMatchMap> activeMatchReports();
    void setActiveMatchReports(std::shared_ptr<SaveDataManager::ActiveMatchMap> reports)
    {
        _activeMatchReports = std::move(reports);
    }

    std::shared_ptr<MatchConfiguration> currentMatchConfig() const { return _currentMatchConfig; }
    void setCurrentMatchConfig(std::shared_ptr<MatchConfiguration> config) { _currentMatchConfig = std::move(config); }

    std::shared_ptr<EventConfigurationBase> CurrentEventConfig() const { return _currentEventConfig; }
    void setCurrentEventConfig(std::shared_ptr<EventConfigurationBase> config)
    {
        _currentEventConfig = std::move(config);
    }

    /// Set once start-up has applied the classic and blast settings below; before, they are the built-in defaults,
    /// with classic games on.
    bool settingsApplied = false;
    ClassicGamesAvailability classicGamesAvailability;
    BlastSettings blastSettings;
    PlayerOrderSetting playerOrderSetting;
    ResignCooldownSettings resignCooldownSettings;
    SwapAndHintSettings swapAndHintSettings;
    OnboardingSettings onboardingSettings;
    QList<DisplayUser> friendSuggestions;
    TilesFilterType LastTilesFilterType = TilesFilterType::AllTiles;

    /// Never once the settings have been applied, since the game always plays with IsBlast on.
    bool HasClassicGames() const { return classicGamesAvailability.HasClassicGames && !blastSettings.IsBlast; }
    bool IsBlast() const { return blastSettings.IsBlast; }
    bool IsInApprovedFriendRequests(qint64 userId) const;
    bool IsInRejectedFriendRequests(qint64 userId) const;

private:
    Model();

    QMap<BadgeType, int> _badgeAlertLevels;
    std::shared_ptr<LocalPreferences> _localPreferences;
    std::shared_ptr<IOSPermissionChecks> _iOSPermissionChecks;
    std::shared_ptr<MatchReport> _currentMatchReport;
    std::shared_ptr<SaveDataManager::ActiveMatchMap> _activeMatchReports;
    std::shared_ptr<MatchConfiguration> _currentMatchConfig;
    std::shared_ptr<EventConfigurationBase> _currentEventConfig;
    QList<DisplayUser> _approvedTempFriends;
    QList<DisplayUser> _rejectedTempFriends;
};

} // namespace Global
