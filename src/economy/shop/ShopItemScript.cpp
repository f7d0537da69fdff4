/*
 * Draws one gem pack card and carries its purchase through. Setup fills the card from the
 * product's configuration, its wallet deposit and the store's price, and keeps the product for
 * BuyProduct. The store's answer comes back through ProductPurchased, which tells the shop and,
 * where the pack brings ad-free days, opens a popup. Setup has to run before BuyProduct, which
 * reads the stored product.
 */
#include "economy/shop/ShopItemScript.h"

#include "backend/CommonMethods.h"
#include "backend/Corvane.h"
#include "economy/shop/ShopContainer.h"
#include "economy/store/IAPPurchaser.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/popups/PopupManager.h"

#include <QLocale>
#include <QMap>

QML_TYPE(Economy::ShopItemScript, "ShopItemScript")

namespace Economy {

void ShopItemScript::Setup(const ProductData& product, bool isCoin, ShopContainer* shop, const QString& mySprite)
{
    // An unreadable configuration leaves this map empty, so the card is still drawn: the name and
    // picture keep what the template gave them and the description becomes empty.
    QMap<QString, QString> config;
    try {
        if (product.HasConfig())
            config = product.GetConfig<QMap<QString, QString>>();
    } catch (const std::exception& error) {
        Log::Warning("[ShopItemScript] The configuration of {0} is unreadable: {1}", product.Name(), error.what());
    }
    Log::Info("PRODUCT FOUND: {0}", config.value("shopName"));
    // The name shows the pack's own name where the configuration gives one.
    if (config.contains("shopName"))
        _itemNameTxt->setProperty("text", config.value("shopName"));
    if (!mySprite.isEmpty())
        _gemPackImage->setProperty("name", mySprite);
    _shopContainer = shop;

    _itemDescriptionTxt->setProperty("text", config.value("shopDescription"));
    // A pack's template names its amount's label; one made ahead may not have handed it over yet.
    if (!_amountTxt)
        _amountTxt = FindNamed(this, "gemPackAmount");
    // The number is grouped in the English way whatever the game's language, so 12000 reads 12,000
    // inside the translated text. A product without a deposit clears the label.
    if (_amountTxt)
        _amountTxt->setProperty(
            "text",
            product.HasWalletData()
                ? Translate("shop_gem_pack_amount", QLocale(QLocale::English).toString(product.WalletData()->Amount()))
                : QString());
    // The price text stays as it was while the store does not exist, is not ready or does not know
    // the product.
    if (const IAPPurchaser* store = IAPPurchaser::Existing())
        if (const auto storeProduct = store->GetProduct(product.ForeignId()))
            _priceTxt->setProperty("text", storeProduct->localizedPriceString);

    _badgeObject->setVisible(false);
    _mostPopular = product.Name() == "lx_gem_pack_3";
    _bestValue = product.Name() == "lx_gem_pack_5";
    if (_mostPopular || _bestValue) {
        _badgeObject->setVisible(true);
        SetBadgeText();
        // Unsubscribing first keeps one subscription when Setup runs again on the same card.
        Texts::OnLanguageChanged().Unsubscribe(this);
        Texts::OnLanguageChanged().Subscribe(this, &ShopItemScript::SetBadgeText);
    }

    _buyBtn->setObjectName("buy_" + product.Name());
    _coinGO->setVisible(isCoin);
    _gemGO->setVisible(!isCoin);
    this->product = product;
}

void ShopItemScript::SetBadgeText()
{
    if (_mostPopular)
        _badgeText->setProperty("text", Translate("shop_most_popular"));
    else if (_bestValue)
        _badgeText->setProperty("text", Translate("shop_best_value"));
}

void ShopItemScript::OnDisable()
{
    // The flags tell whether Setup subscribed, so they are tested before they are cleared below.
    if (_mostPopular || _bestValue)
        Texts::OnLanguageChanged().Unsubscribe(this);
    _mostPopular = false;
    _bestValue = false;
}

void ShopItemScript::BuyProduct()
{
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    // The store answers later, when the card may already be destroyed; the guarded pointer turns
    // such an answer into nothing.
    QPointer<ShopItemScript> self(this);
    IAPPurchaser::Instance()->BuyProduct(product.ForeignId(), [self](const QString& id, QQuickItem* from) {
        if (self)
            self->ProductPurchased(id, from);
    });
}

void ShopItemScript::ProductPurchased(const QString& productID, QQuickItem* purchasedFromTransform)
{
    Log::Info("ProductPurchased");
    // The state is read before the shop closes, and the days are added by the popup itself.
    const AdFreeState state = GetAdFreeState();
    const float days = GetAdFreeTime(productID);
    // The shop is held by a guarded pointer too, as it may be gone by the time the purchase
    // completes.
    if (_shopContainer)
        _shopContainer->BoughtItem(purchasedFromTransform);
    if (days > 0)
        PopupManager::Instance()->ShowAdFreeAfterPurchasePopup(state, days);
}

float ShopItemScript::GetAdFreeTime(const QString& productID)
{
    // Each missing link on the way to the setting ends in 0, which ProductPurchased takes as no
    // popup to show.
    Corvane* backend = Corvane::Existing();
    CommonMethods* common = backend ? backend->Get<CommonMethods>() : nullptr;
    if (!common)
        return 0;
    const auto setting =
        common->SettingsData().GetClientProperty<std::optional<AdFreeAfterPurchase>>("AdFreeAfterPurchase");
    return setting ? setting->ProductAdFreeLength.value(productID, 0.0f) : 0.0f;
}

AdFreeState ShopItemScript::GetAdFreeState()
{
    const auto data = UserStateUtil::Data();
    // An end time equal to the server time already counts as expired. While the period runs, the
    // flag tells a period that came with a gem pack from one bought as the ad-free pack, for which
    // IAPPurchaser clears it.
    if (data->AdFreeEndTime > ServerTimeUtil::GetServerTime())
        return data->ReceivedAdFreeViaGemPack ? AdFreeState::SubsequentPurchaseBoughtAdFree
                                              : AdFreeState::FirstPurchaseBoughtAdFree;
    return AdFreeState::FirstPurchaseNoAdFree;
}

} // namespace Economy
