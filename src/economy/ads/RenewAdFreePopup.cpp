/*
 * Drives the popup that sells a renewal of ad-free time. Creating it records in the player's saved
 * state that the offer was shown. While it is enabled, a routine rewrites the remaining-time text
 * from the stored end time and server time. A purchase goes through AdFreeStore, whose event
 * reports the analytics and closes the popup.
 */
#include "economy/ads/RenewAdFreePopup.h"

#include "analytics/AnalyticsInterface.h"
#include "economy/ads/AdFreeStore.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "game/modes/util/EventUtil.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/popups/PopupManager.h"

QML_TYPE(Economy::RenewAdFreePopup, "RenewAdFreePopup")

namespace Economy {

QString RenewAdFreePopup::RemainingTimeText(TimeSpan remaining)
{
    // A period that ended while the popup stayed open reads as zero, not as the time since.
    return EventUtil::GetTimeRemainingText(std::max(remaining, TimeSpan()));
}

void RenewAdFreePopup::OnCreate()
{
    PopUp::OnCreate();
    const auto data = UserStateUtil::Data();
    data->ShownRepurchaseAdFree = true;
    UserStateUtil::WriteToDiskAndServer(data);
    if (const auto price = AdFreeStore::AdFreePrice())
        _priceText->setProperty("text", *price);
    AnalyticsInterface::OnShownRepurchaseAdFree();
}

void RenewAdFreePopup::OnEnable()
{
    PopUp::OnEnable();
    // Stopping the earlier handle first keeps two countdown routines from writing the same text.
    _setAdFreeTime.Stop();
    _setAdFreeTime = StartRoutine(SetAdFreeTime());
}

void RenewAdFreePopup::OnDisable()
{
    _setAdFreeTime.Stop();
    _setAdFreeTime = {};
    PopUp::OnDisable();
}

Routine RenewAdFreePopup::SetAdFreeTime()
{
    // The end time is read anew on each pass, so a renewed period shows without a restart. With 2
    // h 5 min 30 s left it waits 30 seconds; with 12 min 4.25 s left, 0.25 seconds. Past the end
    // it keeps checking once a second.
    while (true) {
        const TimeSpan remaining = UserStateUtil::Data()->AdFreeEndTime - ServerTimeUtil::GetServerTime();
        _descriptionText->setProperty("text", Translate("repurchase_ads_description", RemainingTimeText(remaining)));
        if (remaining <= TimeSpan())
            co_await Seconds(1);
        else if (remaining.Hours() <= 0 && remaining.Days() == 0)
            co_await Seconds(remaining.Milliseconds() / 1000.0); // to the next whole second
        else
            co_await Seconds(remaining.Seconds()); // to the next whole minute
    }
}

void RenewAdFreePopup::Purchase()
{
    AdFreeStore* store = AdFreeStore::Find();
    if (!store) {
        Log::Warning("[RenewAdFreePopup] There is no store to buy ad-free time in");
        return;
    }
    // Owned by the popup, so a popup that is closed after a cancelled purchase hears of no later one.
    if (_purchased == Subscription::None)
        _purchased = store->AdFreePurchased.Subscribe(this, &RenewAdFreePopup::OnAdFreePurchased);
    // Subscribed before this call, so a purchase that completes during it is still heard.
    store->PurchaseAdFreePack();
}

void RenewAdFreePopup::OnAdFreePurchased()
{
    AnalyticsInterface::OnRepurchaseAdFree();
    if (AdFreeStore* store = AdFreeStore::Find())
        store->AdFreePurchased.Unsubscribe(_purchased);
    _purchased = Subscription::None;
    // DismissPopup takes no target, so this check keeps it from closing another popup now in
    // front.
    if (PopupManager::Instance()->CurrentPopup().popup == this)
        PopupManager::Instance()->DismissPopup();
}

void RenewAdFreePopup::Dismiss()
{
    PopupManager::Instance()->DismissPopup();
}

} // namespace Economy
