/*
 * Adds the ad-free days to the player's state, picks the text that goes with the purchase and then
 * tells listeners of the store's event. Init does this in one pass, so it must run once per
 * purchase: a second call would add the days again.
 */
#include "economy/ads/AdFreeAfterPurchasePopup.h"

#include "economy/ads/AdFreeStore.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/popups/PopupManager.h"

QML_TYPE(Economy::AdFreeAfterPurchasePopup, "AdFreeAfterPurchasePopup")

namespace Economy {

void AdFreeAfterPurchasePopup::Init(AdFreeState state, float adFreeTime)
{
    // Comes before the event below, so that listeners find the new end time in the user state.
    SetAdFree(adFreeTime);
    switch (state) {
    case AdFreeState::FirstPurchaseBoughtAdFree:
        _bodyText->setProperty("textKey", "gem_pack_ad_free_purchased");
        break;
    case AdFreeState::FirstPurchaseNoAdFree:
        _bodyText->setProperty("textKey", "gem_pack_ad_free_not_purchased");
        break;
    case AdFreeState::SubsequentPurchaseBoughtAdFree:
    case AdFreeState::SubsequentPurchaseNoAdFree:
        _bodyText->setProperty("textKey", "gem_pack_ad_free_multiple");
        break;
    default:
        break;
    }
    // The banners that sell ad-free time hide themselves; there is no second popup.
    if (AdFreeStore* store = AdFreeStore::Find())
        store->AdFreePurchased.Raise(false);
}

void AdFreeAfterPurchasePopup::SetAdFree(float adFreeTime)
{
    const auto data = UserStateUtil::Data();
    const DateTime now = ServerTimeUtil::GetServerTime();
    // Time still left is kept: with two days to go, a pack of three ends five days from now, while
    // a lapsed period starts again from the server's present time.
    const DateTime start = data->AdFreeEndTime > now ? data->AdFreeEndTime : now;
    data->AdFreeEndTime = start.AddDays(adFreeTime);
    data->ReceivedAdFreeViaGemPack = true;
    UserStateUtil::WriteToDiskAndServer(data);
}

void AdFreeAfterPurchasePopup::Confirm()
{
    PopupManager::Instance()->DismissPopup();
}

} // namespace Economy
