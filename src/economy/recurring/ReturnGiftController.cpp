/*
 * Keeps one saved date, ReturnGiftDate, that decides whether a returning player is paid.
 * ScheduleReturnGift moves the date ahead and books a reminder for the same moment; CheckGift pays
 * if the server clock lies in the window after it, then moves the date back so that the window is
 * closed. The check runs when the controller is created, or at the first signal that home can take
 * popups.
 */
#include "economy/recurring/ReturnGiftController.h"

#include "analytics/AnalyticsInterface.h"
#include "economy/rewards/RewardManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Texts.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/home/DefaultController.h"
#include "shell/notifications/LocalNotificationController.h"
#include "shell/popups/PopupManager.h"

namespace Economy {

void ReturnGiftController::OnCreate()
{
    if (Default::Controller* home = Default::Controller::getInstance(); home && home->IsReadyForPopups()) {
        CheckGift();
        return;
    }
    Default::Controller::OnReadyForPopups().Subscribe(this, [this] {
        // One signal is enough: the subscription ends before the check, so later signals do not
        // start it again.
        Default::Controller::OnReadyForPopups().Unsubscribe(this);
        _listeningForPopupsReady = false;
        CheckGift();
    });
    _listeningForPopupsReady = true;
}

void ReturnGiftController::OnDestroy()
{
    // The subscription is still open only if home never became ready in this object's lifetime.
    if (_listeningForPopupsReady)
        Default::Controller::OnReadyForPopups().Unsubscribe(this);
    _listeningForPopupsReady = false;
}

void ReturnGiftController::CheckGift()
{
    if (!UserStateUtil::UserStatesSet())
        return;
    const auto data = UserStateUtil::Data();
    const DateTime now = ServerTimeUtil::GetServerTime();
    // Both ends are exclusive. A player who left on day 0 has the date at day 14: day 15 pays,
    // since 14 < 15 < 17, while day 17 to the second is too late. After paying on day 15 the date
    // is day 8, whose window ended on day 11.
    if (!(data->ReturnGiftDate < now && data->ReturnGiftDate.AddDays(WindowDays) > now))
        return;
    Log::Info("[ReturnGiftController] Back after {0}: the return gift", data->ReturnGiftDate.ToString());
    // The date moves before the grant, so that the grant's own write carries it to the server and a gift that
    // was paid cannot come again after a restart.
    data->ReturnGiftDate = now.AddDays(-DaysBackAfterGift);
    UserStateUtil::WriteDataToDisk(data);
    RewardManager::Instance()->AwardVariousDirect({Global::EventReward(Global::EventCurrencies::Gem, GiftGems)},
                                                  "ReturnGift", AnalyticsInterface::GetNewLinkID(), data, true);
    PopupManager::Instance()->ShowGenericPopup(Translate("return_gift_body"), Translate("return_gift_title"), false);
}

void ReturnGiftController::ScheduleReturnGift()
{
    if (!UserStateUtil::UserStatesSet())
        return;
    const auto data = UserStateUtil::Data();
    // Each call overwrites the date, so a player who keeps coming back pushes the gift ahead and
    // does not reach it.
    data->ReturnGiftDate = ServerTimeUtil::GetServerTime().AddDays(DaysAway);
    UserStateUtil::WriteDataToDisk(data);
    ScheduleGiftNotification(TimeSpan::FromDays(DaysAway));
}

void ReturnGiftController::ScheduleGiftNotification(TimeSpan timeTilFire)
{
    LocalNotificationController* notifications = LocalNotificationController::Instance();
    if (!notifications)
        return;
    // Title and body take the same suffix, so the two texts always belong to one variant.
    const QString variant = Random::Shared().Range(0, 2) == 0 ? QString() : QString("_2");
    notifications->ScheduleNotification(
        Translate("free_gift_notification_title" + variant), Translate("free_gift_notification_body" + variant),
        timeTilFire, LocalNotificationChannel::ReturnReminder,
        NotificationUtil::NotificationPriority().value(LocalNotificationType::ReturnReminder), true,
        LocalNotificationType::ReturnReminder);
}

} // namespace Economy
