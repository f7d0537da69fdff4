/*
 * Runs the daily ladder of PvP chests: points fill the current chest, a full one pays out and
 * moves the player to the next tier, and a new day starts again at the first. Points, tier and
 * reset date live in the shared user record. Tier -1 means that the last chest was paid, and it
 * stops points and payouts until the reset. AddPoints only collects; CheckPayout has to be called
 * for a full chest to pay.
 */
#include "economy/recurring/PvPChestController.h"

#include "analytics/AnalyticsInterface.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/scene/Scenes.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/notifications/LocalNotificationController.h"
#include "shell/popups/PopupManager.h"

namespace Economy {

PvPChestController::PvPChestController()
    : _reminder(Resources::Table<PvPChestReminderSettings>("economy/PvPChestController"))
{
}

// The first check can come before server time is ready and then does nothing; the offset event
// tries again.
void PvPChestController::OnCreate()
{
    ServerTimeUtil::OnServerOffsetUpdated().Subscribe(this, &PvPChestController::CheckResetChests);
    CheckResetChests();
}

// Gives the last valid index into the chests, or -1 for an empty table.
int PvPChestController::MaxChestLevel() const
{
    return int(RewardUtil::RewardTable()->PvPChests.size()) - 1;
}

// Returns null when the last tier was paid or the table is empty. A level beyond the table uses
// the last chest: with three chests, level 5 gives index 2.
std::shared_ptr<PvPChest> PvPChestController::CurrentChest() const
{
    const int level = UserStateUtil::Data()->PvPChestLevel;
    const auto& chests = RewardUtil::RewardTable()->PvPChests;
    if (level < 0 || chests.isEmpty())
        return nullptr;
    return chests.at(std::min(level, MaxChestLevel()));
}

void PvPChestController::CheckResetChests()
{
    if (!ServerTimeUtil::ServerTimeReady() || Scenes::ActiveName() != "Default")
        return;
    ResetChestsIfDue();
}

// A missing reset date counts as due, so a new record gets its first date here. A reset at 15:00
// on the 10th sets the next for the 11th at 00:00. Server time and the active scene are tested by
// CheckResetChests, not here.
void PvPChestController::ResetChestsIfDue()
{
    const auto data = UserStateUtil::Data();
    const DateTime now = Clock::Now();
    const auto resetDate = data->PvPChestResetDate ? data->PvPChestResetDate->Date() : std::nullopt;
    if (resetDate && now < *resetDate)
        return;
    data->PvPChestResetDate = std::make_shared<SerializableDateTime>(now.AddDays(1).Date());
    data->PvPChestValue = 0;
    data->PvPChestLevel = 0;
    UserStateUtil::WriteToDiskAndServer(data);
}

void PvPChestController::AddPoints(int pointsAdded)
{
    const auto chest = CurrentChest();
    // Points earned after the last tier was paid are dropped until the reset.
    if (!chest)
        return;
    const auto data = UserStateUtil::Data();
    data->PvPChestValue += pointsAdded;
    UpdateReminders(data->PvPChestValue, chest);
    UserStateUtil::WriteDataToDisk(data);
}

void PvPChestController::UpdateReminders(int currentChestValue, const std::shared_ptr<PvPChest>& currentChest)
{
    LocalNotificationController* notifications = LocalNotificationController::Instance();
    if (!notifications)
        return;
    // Cancelled before any condition is tested, so a reminder that no longer applies is removed
    // even when no new one is set.
    notifications->CancelNotificationsInChannel(LocalNotificationChannel::PvpChest);
    if (!_reminder.ReminderEnabled)
        return;
    const DateTime now = Clock::Now();
    // A reminder is set only close to a full chest: with a threshold of 100 and 20 proximity
    // points, from 80 points on. The hour limit is inclusive, so a limit of 20 still allows 20:59.
    if (now.Hour() > _reminder.ScheduleUntilHour || !currentChest ||
        currentChestValue < currentChest->Threshold - _reminder.ProximityPoints)
        return;
    const DateTime fireTime = now.Date().AddHours(_reminder.ScheduleToShowHour);
    notifications->ScheduleNotification(Translate("pvp_chest_notification_title"),
                                        Translate("pvp_chest_notification_body"), fireTime - now,
                                        LocalNotificationChannel::PvpChest,
                                        NotificationUtil::NotificationPriority().value(LocalNotificationType::PvpChest),
                                        true, LocalNotificationType::PvpChest);
}

// Returns how full the chest was before any payout, which can exceed 1: 130 points of 100 give
// 1.3, and a payout leaves 30 for the next tier. With cashOutAndReset false, points and tier stay
// as they are.
float PvPChestController::CheckPayout(bool cashOutAndReset)
{
    const auto chest = CurrentChest();
    if (!chest)
        return 0;
    const auto data = UserStateUtil::Data();
    const int value = data->PvPChestValue;
    const int threshold = chest->Threshold;
    // One call pays one tier. If the surplus also fills the next chest, that one waits for another
    // call.
    if (value >= threshold && cashOutAndReset) {
        if (data->PvPChestLevel < MaxChestLevel()) {
            data->PvPChestLevel += 1;
            data->PvPChestValue = value - threshold; // the surplus counts for the next tier
        } else {
            // With this level CurrentChest returns null, so the last chest cannot pay twice in a
            // day.
            data->PvPChestLevel = -1;
            data->PvPChestValue = 0;
        }
        const QString fromLocation = "PvPChest";
        const QString linkID = AnalyticsInterface::GetNewLinkID();
        // A single reward that is itself a loot box is rolled as that box. Other rewards are
        // handed over together in a box made from the chest's own prefab and name. The chest was
        // fetched before the level moved, so these are the rewards of the tier just filled.
        if (chest->Rewards.size() == 1 && RewardUtil::IsRewardLootboxType(chest->Rewards.first())) {
            const auto box = RewardUtil::GetLootboxAndSetFromEventReward(chest->Rewards.first());
            Log::Info("[PvPChestController] Paying out {0} as a box to roll", chest->ChestName);
            RewardManager::Instance()->AwardRollLootBox(box, fromLocation, linkID, true, true);
        } else {
            auto box = std::make_shared<LootboxAndThemedSet>();
            box->LootBoxBackupPrefab = chest->LootboxPopupPrefab;
            box->LootboxBackupID = chest->ChestName;
            Log::Info("[PvPChestController] Paying out {0} in {1}", box->LootboxBackupID, box->LootBoxBackupPrefab);
            RewardManager::Instance()->AwardVariousLootbox(chest->Rewards, fromLocation, linkID, box, true, true);
        }
        PopupManager::Instance()->OnLastPopupDismissed.Subscribe(this, &PvPChestController::UpdateUIAfterAward);
        // Measured against the new current chest; after the last tier there is none, and the old
        // reminder is just cancelled.
        UpdateReminders(data->PvPChestValue, CurrentChest());
    }
    UserStateUtil::WriteDataToDisk(data);
    // A threshold of 0 counts as full, which also avoids dividing by zero.
    return threshold > 0 ? float(value) / float(threshold) : 1.0f;
}

void PvPChestController::UpdateUIAfterAward()
{
    // Subscribed at the payout and dropped here, so the chest's display is refreshed once, after
    // the reward popups have closed.
    PopupManager::Instance()->OnLastPopupDismissed.Unsubscribe(this);
    if (RewardManager* rewards = RewardManager::Existing())
        rewards->RewardUiUpdated.Raise(RewardLocation::PvpChest, nullptr);
}

} // namespace Economy
