/*
 * Fills the popup once from the saved chest level, the reward table's thresholds and the saved
 * reset date. Nothing here refreshes it afterwards, so the countdown text stays as it stood when
 * Init ran. Dismissing closes the popup and changes no saved state.
 */
#include "economy/recurring/PvPChestExplanationPopup.h"

#include "economy/rewards/RewardUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/popups/PopupManager.h"

QML_TYPE(Economy::PvPChestExplanationPopup, "PvPChestExplanationPopup")

namespace Economy {

void PvPChestExplanationPopup::Init()
{
    const auto data = UserStateUtil::Data();
    const auto& chests = RewardUtil::RewardTable()->PvPChests;
    const QPointer<QQuickItem> descriptions[] = {_descCommon, _descRare, _descEpic};
    const QPointer<QQuickItem> ticks[] = {_tickCommon, _tickRare, _tickEpic};
    for (int tier = 0; tier < 3; ++tier) {
        // With fewer than three tiers in the table, the leftover descriptions keep the text they
        // had; their ticks are still set below.
        if (tier < chests.size())
            descriptions[tier]->setProperty("text", Translate("daily_chest_popup_score", chests.at(tier)->Threshold));
        // Level -1 means that all tiers were paid out. Otherwise the lower tiers are ticked: level
        // 1 ticks tier 0 and leaves 1 and 2 without.
        ticks[tier]->setVisible(data->PvPChestLevel == -1 || data->PvPChestLevel > tier);
    }
    _descText->setProperty("textKey", data->PvPChestLevel == -1 ? "daily_chest_popup_description_complete"
                                                                : "daily_chest_popup_description");

    // The reset date is the device's local midnight, so the countdown runs on the device's clock too.
    const auto resetDate = data->PvPChestResetDate ? data->PvPChestResetDate->Date() : std::nullopt;
    // A missing or past reset date counts as zero, so no negative time is shown.
    const TimeSpan remaining = std::max(TimeSpan(), resetDate ? *resetDate - Clock::Now() : TimeSpan());
    // With 45 minutes left the text gives minutes and seconds, with 5 hours 12 minutes it gives
    // hours and minutes.
    _timerText->setProperty("text", remaining.Hours() <= 0
                                        ? Translate("time_minutes_seconds", remaining.Minutes(), remaining.Seconds())
                                        : Translate("time_hours_minutes", remaining.Hours(), remaining.Minutes()));
    Log::Info("[PvPChestExplanationPopup] level {0}, reset date {1}, server time {2}", data->PvPChestLevel,
              resetDate ? resetDate->ToString() : QString("none"), ServerTimeUtil::GetServerTime().ToString());
}

void PvPChestExplanationPopup::Dismiss()
{
    PopupManager::Instance()->DismissPopup();
}

} // namespace Economy
