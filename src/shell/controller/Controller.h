#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "playerstate/records/LocaleUtil.h"
#include "shell/model/Model.h"

#include <memory>

class CorePlayerPersistedData;
namespace Economy {
class AdManager;
}
class DebuggerController;
class MvBackend;
class MvEventBackend;
class SpinnerCanvasScript;
struct SettingsData;

namespace Global {

/// The application root. There is one, in the first scene, kept across scene loads. It brings the game up in a fixed
/// order of waits, owns the two multiplayer backends once the player's data is there, applies the server settings
/// that the model keeps, answers login success and failure, and finally sends the player to the first tutorial game,
/// the second one or home. Each frame it drives the backends' automatic refresh and the debug controller.
class Controller : public Node {
    Q_OBJECT

public:
    Controller();
    ~Controller() override;

    /// Null before the first scene stands.
    static Controller* getInstance();

    /// The stored local player record, which the controller reads and never writes.
    CorePlayerPersistedData* PlayerData() const;
    bool Initialized() const { return _initialized; }
    bool ReceivedSettings() const { return _receivedSettings; }
    /// The start routine has reached its end.
    bool StartUpDone() const { return _startUpDone; }
    /// Made on first use, and kept for the rest of the process.
    static DebuggerController& GetDebuggerController();
    /// Raised as the start's fixed pause begins: what is made ahead for after the start goes then, off its way.
    static Event<>& OnStartPause();

    void ResetSettingsReceived();
    void TestLoadingComplete(bool forceReinit);
    void GoToMatchIntroScene();
    void GotoFirstTimeLanguageSelectScene();

    // The player's language.
    void SetupLocale(LocaleUtil::LOCALE playerLocale);
    void ToggleLanguage(LocaleUtil::LOCALE localeCode);
    void SettingsClosedWithNewLanguage();

    // The player's preferences.
    void SoundToggle();
    void ToggleChat();
    void JFYChallengeToggle();
    void JFYChallengeSnooze();
    void JFYResetConsecutiveRejections();

    // The tracking-consent asks.
    void IncrementEventPermissionAskCount();
    void IncrementPvPPermissionAskCount();
    void IOSPermissionYes(bool isPvP);
    void IOSPermissionLater(bool isPvP);

    // The badges over the home tabs.
    void SetBadgeAlertLevel(BadgeType type, int level);
    int GetBadgeAlertLevel(BadgeType type) const;
    Event<> BadgeAlertsRefreshed;

    /// Applies server settings: the first time after start or ResetSettingsReceived, and from start-up.
    void SettingsReceived(const std::shared_ptr<SettingsData>& settings);
    void SetClassicAndBlastAvailability();
    void SetFirstLaunchTime();
    void SetupGuestModeProfile();
    void UpdateHighestPlayedVersion();

    /// Whether version `a` is greater than `b`, each as dotted numbers ("1.10" is greater than "1.9").
    static bool IsVersionGreater(const QString& a, const QString& b);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    Routine StartUpRoutine();
    /// Makes the blockers, the guide and, for a returning player, home during the start's pause.
    Routine MakeAhead(bool home);
    void BeginMakingAhead();
    void TakeOverlays();
    void SubscribeSettingsReceived();
    void OnLoginSuccess();
    void OnLoginFailed(const std::exception_ptr& error);
    void SetupLocalPreferences();
    void SetupIOSPermissionChecks();

    Model* _model = nullptr;
    QPointer<SpinnerCanvasScript> _spinner;
    QPointer<Economy::AdManager> _adManager;
    std::unique_ptr<MvBackend> _mvBackend;
    std::unique_ptr<MvEventBackend> _mvEventBackend;
    bool _initialized = false;
    bool _receivedSettings = false;
    bool _startUpDone = false;
    /// The server's settings have answered this run's login.
    bool _settingsAnswered = false;
    bool _madeAhead = false;
    Subscription _settingsReceivedSubscription = Subscription::None;
    /// The blockers and the guide while they are made during the start's pause, with the layer of each.
    std::vector<std::pair<std::unique_ptr<Templates::Incubation>, Layer>> _overlays;
};

} // namespace Global
