/*
 * Shows the store's price for ad-free time and starts its purchase. A price that can't be found
 * leaves the template's text in place.
 */
#include "economy/ads/AdFreeBanner.h"

#include "backend/commerce/CommerceData.h"
#include "economy/ads/AdFreeStore.h"
#include "engine/core/Log.h"
#include "engine/scene/QmlType.h"
#include "shell/connection/ConnectionManager.h"

QML_TYPE(Economy::AdFreeBanner, "AdFreeBanner")

namespace Economy {

void AdFreeBanner::Init(const ProductData* adFreeProduct, bool isInCarousel)
{
    const AdFreeStore* store = AdFreeStore::Find();
    if (adFreeProduct && store)
        if (const auto price = store->GetProductPrice(adFreeProduct->ForeignId()))
            _currentPrice->setProperty("text", *price);
    BaseBanner::Init(isInCarousel);
}

void AdFreeBanner::Buy()
{
    // Offline, the press ends here and isn't counted as a click; past this point it is counted,
    // even without a store.
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    if (AdFreeStore* store = AdFreeStore::Find())
        store->PurchaseAdFreePack();
    else
        Log::Warning("[AdFreeBanner] There is no store to buy ad-free time in");
    SendClickAnalytics();
}

} // namespace Economy
