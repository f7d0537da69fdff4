/*
 * Shows the notification pre-prompt and keeps the counters that decide when it comes. The popup's
 * buttons pass the answer and its wording on to the functions of `NotificationPermissionAsk`,
 * which change one shared record and save it at each count.
 */
#include "shell/consent/IOSPermissionPopup.h"

#include "engine/scene/QmlType.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "shell/model/Model.h"
#include "shell/notifications/LocalNotificationController.h"
#include "shell/popups/PopupManager.h"

QML_TYPE(IOSPermissionPopup, "IOSPermissionPopupScript")

namespace {

std::shared_ptr<IOSPermissionChecks> Checks()
{
    std::shared_ptr<IOSPermissionChecks> checks = Global::Model::getInstance().iOSPermissionChecks();
    if (!checks) {
        // The model has none yet: the save data's record is put there, so that later calls work on
        // the same one.
        checks = SaveDataManager::Instance()->IosPermissionChecks();
        Global::Model::getInstance().setIOSPermissionChecks(checks);
    }
    return checks;
}

void Save(const std::shared_ptr<IOSPermissionChecks>& checks)
{
    SaveDataManager::Instance()->SaveIOSPermissionChecks(checks);
}

} // namespace

void IOSPermissionPopup::Initialize(bool isPvp)
{
    isForPvP = isPvp;
    _pvpMessage->setVisible(isPvp);
    _eventMessage->setVisible(!isPvp);
}

void IOSPermissionPopup::YesClicked()
{
    NotificationPermissionAsk::IOSPermissionYes(isForPvP);
    PopupManager::Instance()->DismissPopup();
}

void IOSPermissionPopup::NoClicked()
{
    NotificationPermissionAsk::IOSPermissionLater(isForPvP);
    PopupManager::Instance()->DismissPopup();
}

void NotificationPermissionAsk::IncrementEventPermissionAskCount()
{
    const auto checks = Checks();
    ++checks->CountsToEventAsk;
    Save(checks);
}

void NotificationPermissionAsk::IncrementPvPPermissionAskCount()
{
    const auto checks = Checks();
    ++checks->CountsToPvPAsk;
    Save(checks);
}

void NotificationPermissionAsk::IOSPermissionYes(bool isPvP)
{
    // Not saved here; the count that follows saves the whole record, this answer included.
    Checks()->HasSaidYes = true;
    if (isPvP)
        IncrementPvPPermissionAskCount();
    else
        IncrementEventPermissionAskCount();
    NotificationAlertController::ShowNotificationSystemPopup();
}

// Counting moves the counter off its stage: put off at 2, it stands at 3, and that counter offers
// again at 6. Otherwise the next check would ask again at once.
void NotificationPermissionAsk::IOSPermissionLater(bool isPvP)
{
    if (isPvP)
        IncrementPvPPermissionAskCount();
    else
        IncrementEventPermissionAskCount();
}

void NotificationPermissionAsk::RunIOSPermissionChecks()
{
    const auto checks = Checks();
    if (checks->HasSaidYes)
        return;
    // The match counter goes first. With matches at 6 and events at 2 the match wording is shown;
    // "later" makes the matches 7, and the next check offers the event wording.
    const bool pvp = CountDownStages.contains(checks->CountsToPvPAsk);
    if (pvp || CountDownStages.contains(checks->CountsToEventAsk))
        PopupManager::Instance()->ShowIOSPermissionPopup(pvp);
}
