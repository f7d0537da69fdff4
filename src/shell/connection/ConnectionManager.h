#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "foundation/ui/neighbours/Connectivity.h"

namespace Global {

/// Watches whether the device can reach the network: a check when it starts and every 5 s after. From the fourth
/// failure in a row it counts as offline, says so once, and while the game is still loading its core data shows the
/// offline popup at every failed check. There is one, in the first scene, kept across scene loads.
class ConnectionManager : public Node {
    Q_OBJECT

public:
    static ConnectionManager* getInstance();

    /// Whether the device reaches the network now.
    static bool HasConnection();
    /// The same, and when it does not, shows the offline popup in front of all others.
    static bool HasConnectionElsePopup();
    static void ShowPopup();

    bool HasPopup() const { return false; }
    void ClearPopup() {}
    void CoreDataLoadingStart(bool hasCoreData) { _coreDataCached = hasCoreData; }
    void CoreDataLoadingComplete() { _coreDataCached = true; }
    void SetCoreDataCached(bool cached) { _coreDataCached = cached; }

    bool Connected() const { return _connected; }
    bool HasBeenConnected() const { return _hasBeenConnected; }
    int FailedChecks() const { return _failedActivityCount; }

    Event<> AppLostConnection;
    Event<> AppReConnected;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ActivityCheck();
    void AllClear();
    void ReportProblem();

    int _failedActivityCount = 0;
    bool _connected = false;
    bool _hasBeenConnected = false;
    bool _coreDataCached = true;
    RoutineHandle _nextCheck;
    std::shared_ptr<Connectivity> _connectivity;
};

} // namespace Global
