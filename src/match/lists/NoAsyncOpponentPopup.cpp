/*
 * Closes the popup by asking the shared popup manager to dismiss it.
 */
#include "match/lists/NoAsyncOpponentPopup.h"

#include "engine/scene/QmlType.h"
#include "shell/popups/PopupManager.h"

QML_TYPE(NoAsyncOpponentPopup)

void NoAsyncOpponentPopup::DismissPopup()
{
    PopupManager::Instance()->DismissPopup();
}
