/*
 * Shows the lost days with the current price and passes the player's choice to
 * DailyChallengeController. Reclaiming and discarding both close the popup and call
 * RecoverStreakDecision, differing in the flag alone, while escape closes it without calling the
 * controller.
 */
#include "events/dailychallenge/RecoverStreakPopupController.h"

#include "engine/scene/QmlType.h"
#include "events/dailychallenge/DailyChallengeController.h"
#include "shell/popups/PopupManager.h"

QML_TYPE(RecoverStreakPopupController)

void RecoverStreakPopupController::Init(int oldStreakCount)
{
    _daysString->setProperty("text", QString::number(oldStreakCount));
    // The price is for display: RecoverStreakDecision works it out again when the choice is made.
    if (DailyChallengeController* controller = DailyChallengeController::GetInstance())
        _gemCost->setProperty("text", QString::number(controller->GetRecoveryCost()));
}

void RecoverStreakPopupController::ReclaimStreak()
{
    PopupManager::Instance()->DismissPopup();
    if (DailyChallengeController* controller = DailyChallengeController::GetInstance())
        controller->RecoverStreakDecision(true);
}

void RecoverStreakPopupController::EscapeClicked()
{
    PopupManager::Instance()->DismissPopup();
}

void RecoverStreakPopupController::DiscardStreak()
{
    PopupManager::Instance()->DismissPopup();
    if (DailyChallengeController* controller = DailyChallengeController::GetInstance())
        controller->RecoverStreakDecision(false);
}
