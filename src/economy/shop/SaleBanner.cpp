/*
 * Fills the starter pack banner with its gem amount and store prices, and starts the purchase on a
 * click. Init sets the texts before it hands over to the base banner.
 */
#include "economy/shop/SaleBanner.h"

#include "backend/commerce/CommerceData.h"
#include "economy/store/IAPPurchaser.h"
#include "engine/scene/QmlType.h"
#include "shell/connection/ConnectionManager.h"

QML_TYPE(Economy::SaleBanner, "SaleBanner")

namespace Economy {

void SaleBanner::Init(const ProductData& purchaseProduct, const std::optional<ProductData>& oldProduct,
                      bool isInCarousel)
{
    if (purchaseProduct.WalletData())
        _gemAmount->setProperty("text", QString::number(purchaseProduct.WalletData()->Amount()));
    // Before the store has loaded its products the template's texts stay.
    if (const IAPPurchaser* store = IAPPurchaser::Existing()) {
        // The price shown is the store's own localised string; a product the store does not return
        // leaves the template's text in place.
        if (const auto price = store->GetProduct(purchaseProduct.ForeignId()))
            _currentPrice->setProperty("text", price->localizedPriceString);
        if (oldProduct)
            if (const auto price = store->GetProduct(oldProduct->ForeignId()))
                _oldPrice->setProperty("text", price->localizedPriceString);
    }
    BaseBanner::Init(isInCarousel);
}

void SaleBanner::OnClick()
{
    // Without a connection the click ends here, so neither a purchase nor a click event is sent.
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    if (IAPPurchaser* store = IAPPurchaser::Existing())
        store->PurchaseStarterPack();
    SendClickAnalytics();
}

} // namespace Economy
