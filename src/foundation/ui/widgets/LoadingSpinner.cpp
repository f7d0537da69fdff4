/*
 * Picks the label's text key from the connection state, at the start and on each connection event
 * heard while the node is enabled.
 */
#include "foundation/ui/widgets/LoadingSpinner.h"

#include "engine/core/Services.h"
#include "engine/scene/QmlType.h"
#include "foundation/ui/neighbours/Connectivity.h"

QML_TYPE(LoadingSpinner)

void LoadingSpinner::OnStart()
{
    // The events tell only of changes, so the first state has to be read here.
    Refresh();
}

void LoadingSpinner::OnEnable()
{
    if (Connectivity* connection = Services::Find<Connectivity>()) {
        connection->AppLostConnection.Subscribe(this, &LoadingSpinner::Refresh);
        connection->AppReConnected.Subscribe(this, &LoadingSpinner::Refresh);
    }
}

void LoadingSpinner::OnDisable()
{
    if (Connectivity* connection = Services::Find<Connectivity>()) {
        connection->AppLostConnection.Unsubscribe(this);
        connection->AppReConnected.Unsubscribe(this);
    }
}

void LoadingSpinner::Refresh()
{
    // Both events lead here, and the state is read anew from the service instead of being taken
    // from the event.
    const Connectivity* connection = Services::Find<Connectivity>();
    // Without word of the connection the game counts as online.
    const bool online = !connection || connection->HasConnection();
    if (_stateText)
        _stateText->setProperty("textKey", online ? "loading_text" : "unavailable_offline");
}
