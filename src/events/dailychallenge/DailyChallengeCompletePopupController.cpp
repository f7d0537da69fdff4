/*
 * Closes the popup through PopupManager, on the escape key as on a tap.
 */
#include "events/dailychallenge/DailyChallengeCompletePopupController.h"

#include "engine/scene/QmlType.h"
#include "shell/popups/PopupManager.h"

QML_TYPE(DailyChallengeCompletePopupController)

void DailyChallengeCompletePopupController::DismissPopup()
{
    PopupManager::Instance()->DismissPopup();
}
