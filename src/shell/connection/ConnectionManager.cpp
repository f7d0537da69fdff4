/*
 * Polls the network's reachability and turns the answers into two events, raised only when the
 * state changes. Each check ends in `AllClear` or `ReportProblem`, which share the failure count
 * and the connected flag, and then books the next one. A `Connectivity` service passes the same
 * events and the current answer on to the widgets.
 */
#include "shell/connection/ConnectionManager.h"

#include "analytics/AnalyticsInterface.h"
#include "engine/core/Services.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Stage.h"
#include "platform/Http.h"
#include "shell/popups/PopupManager.h"

QML_TYPE(Global::ConnectionManager, "ConnectionManager")

namespace Global {

namespace {

QPointer<ConnectionManager> instance;

/// What the widgets see of the watch.
class WatchedConnectivity : public Connectivity {
public:
    bool HasConnection() const override { return ConnectionManager::HasConnection(); }
};

} // namespace

ConnectionManager* ConnectionManager::getInstance()
{
    return instance;
}

bool ConnectionManager::HasConnection()
{
    const Http* http = Services::Find<Http>();
    // Without an Http service the device counts as offline.
    return http && http->Reachable();
}

bool ConnectionManager::HasConnectionElsePopup()
{
    if (HasConnection())
        return true;
    ShowPopup();
    return false;
}

void ConnectionManager::ShowPopup()
{
    PopupManager::Instance()->ShowOfflineErrorPopup();
}

void ConnectionManager::OnCreate()
{
    instance = this;
    _connectivity = std::make_shared<WatchedConnectivity>();
    Services::Provide<Connectivity>(_connectivity);
    AppLostConnection.Subscribe(this, [this] { _connectivity->AppLostConnection.Raise(); });
    AppReConnected.Subscribe(this, [this] { _connectivity->AppReConnected.Raise(); });
}

void ConnectionManager::OnStart()
{
    if (parentItem() != Stage::At(Layer::Managers))
        ReparentInPlace(this, Stage::At(Layer::Managers));
    ActivityCheck();
}

void ConnectionManager::OnDestroy()
{
    Services::Withdraw<Connectivity>(_connectivity.get());
}

void ConnectionManager::ActivityCheck()
{
    HasConnection() ? AllClear() : ReportProblem();
    // Keeps a single chain of checks running.
    _nextCheck.Stop();
    _nextCheck = After(5, [this] { ActivityCheck(); });
}

void ConnectionManager::AllClear()
{
    _failedActivityCount = 0;
    if (_connected)
        return;
    // The first connection after the start is no reconnection and is not announced. Analytics
    // hears of a return only when the event has listeners. `Connected()` still answers false while
    // they run, as the flag changes afterwards.
    if (_hasBeenConnected && AppReConnected.HasListeners()) {
        AppReConnected.Raise();
        AnalyticsInterface::OnConnectionStatusChanged(true);
    }
    _connected = true;
    _hasBeenConnected = true;
}

void ConnectionManager::ReportProblem()
{
    // One success sets the count back to 0. With checks 5 s apart, the fourth failure comes about
    // 15 s after the first.
    if (++_failedActivityCount < 4)
        return;
    // One offline popup at a time: the periodic check never stacks another over one that is up or waiting.
    PopupManager* popups = PopupManager::Instance();
    if (!_coreDataCached && !popups->HasPopupTypeActive(PopupTypes::OfflineError) &&
        !popups->IsPopupQueued(PopupTypes::OfflineError))
        ShowPopup();
    // A device that was never online has no connection to lose, so nothing is raised for it.
    if (_connected) {
        AppLostConnection.Raise();
        AnalyticsInterface::OnConnectionStatusChanged(false);
        _connected = false;
    }
}

} // namespace Global
