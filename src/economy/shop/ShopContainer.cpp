/*
 * Fills the shop with gem packs and offer banners, and decides what a purchase, a close or the
 * back key does to it. The list is built by GetAllProducts, either from OnStart when the store is
 * already initialized or from OnStoreInitialized when that happens later. Purchases made through
 * the banners end in BoughtItem, which sets _boughtSomething before closing; CheckShowAd reads
 * that flag and clears it again. The pair _isPopup and _isIndependent selects the path in nearly
 * every closing method, so a change to one of them needs all four combinations checked.
 */
#include "economy/shop/ShopContainer.h"

#include "analytics/AnalyticsInterface.h"
#include "economy/ads/AdFreeBanner.h"
#include "economy/ads/AdManager.h"
#include "economy/money/MoneyManager.h"
#include "economy/rewards/RewardManager.h"
#include "economy/shop/SaleBanner.h"
#include "economy/shop/ShopItemScript.h"
#include "economy/store/IAPPurchaser.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Templates.h"
#include "game/rules/MatchModel.h"
#include "match/scene/Controller.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/sound/AudioManager.h"
#include "shell/tutorial/TutorialManager.h"

#include <algorithm>

QML_TYPE(Economy::ShopContainer, "ShopContainer")
QML_TYPE(Economy::ShopPopup, "ShopPopup")

namespace Economy {

QList<ProductData> ShopContainer::GemPacksOf(const QList<ProductData>& products)
{
    // std::sort is not stable, so each product carries its position among the deposits as a
    // tie-breaker. Amounts 500, 100, 100 get positions 0, 1, 2 and come out in the order 1, 2, 0.
    QList<std::pair<qsizetype, ProductData>> deposits;
    for (const ProductData& product : products)
        if (product.HasWalletData())
            deposits.append({deposits.size(), product});
    std::sort(deposits.begin(), deposits.end(), [](const auto& a, const auto& b) {
        const qint64 left = a.second.WalletData()->Amount(), right = b.second.WalletData()->Amount();
        return left != right ? left < right : a.first < b.first;
    });
    QList<ProductData> packs;
    for (const auto& [index, product] : deposits) {
        // The empty check has to come first, because first() on an empty list is undefined.
        if (product.Prices().isEmpty() || product.Prices().first().CurrencyId() != CorvaneConfig::CurrencyId::IAP)
            continue;
        Log::Info("Found IAP Product: {0}", product.ForeignId());
        // Matches "starter" anywhere in the id and in any letter case. The log line above
        // therefore also names the packs that are dropped here.
        if (product.ForeignId().toLower().contains("starter"))
            continue;
        packs.append(product);
    }
    return packs;
}

void ShopContainer::OnCreate()
{
    View::OnCreate();
    // The popup form's close button calls ClosePopup from its template.
    ShowSections(false);
}

void ShopContainer::OnEnable()
{
    View::OnEnable();
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound("EnterShop", AudioSourceChannel::Primary);
    // Told in the next frame, which has less to do than the one in which the shop arrives.
    After(0, [] { AnalyticsInterface::OnTabOpened("Shop"); });
    if (IAPPurchaser* store = IAPPurchaser::Existing())
        _initialized = store->InitializeSuccess.Subscribe(this, &ShopContainer::OnStoreInitialized);
}

// Covers a store that was initialized before this shop subscribed in OnEnable. Otherwise the
// availability banner stays up until OnStoreInitialized hides it.
void ShopContainer::OnStart()
{
    View::OnStart();
    const IAPPurchaser* store = IAPPurchaser::Existing();
    if (store && store->IsInitialized()) {
        _availabilityBanner->setVisible(false);
        GetAllProducts();
    } else {
        _availabilityBanner->setVisible(true);
    }
}

void ShopContainer::OnDisable()
{
    if (IAPPurchaser* store = IAPPurchaser::Existing()) {
        store->InitializeSuccess.Unsubscribe(_initialized);
        store->StarterPackPurchased.Unsubscribe(_starterBought);
        store->StarterPackPurchased.Unsubscribe(_starterShown);
        store->AdFreePurchased.Unsubscribe(_adFreeBought);
    }
    // The set-up methods subscribe only while their token is None, so a stale token would block
    // every later subscription.
    _initialized = _starterBought = _starterShown = _adFreeBought = Subscription::None;
    View::OnDisable();
}

void ShopContainer::OnStoreInitialized()
{
    _availabilityBanner->setVisible(false);
    // In the Blast case the card-pack and daily-deal sections stay hidden, as OnCreate left them.
    if (!Global::Model::getInstance().IsBlast())
        ShowSections(true);
    GetAllProducts();
}

void ShopContainer::ShowSections(bool show)
{
    _cardPacksGO->setVisible(show);
    _dailyDealsGO->setVisible(show);
}

void ShopContainer::GetAllProducts()
{
    // Clears the rows of an earlier fill but spares the ones made ahead, which the loop below
    // still wants to take. childItems() returns a copy, so destroying children does not disturb
    // the iteration.
    for (QQuickItem* child : _gemContainer->childItems())
        if (!_gemPacksAhead.Holds(child))
            Destroy(child);
    _listedPacks.clear();
    const QList<ProductData> packs = GemPacksOf(MoneyManager::Instance()->GetProducts());
    // With three pictures, packs 0 to 4 show pictures 0, 1, 2, 2, 2. Without any picture the
    // sprite is empty, and that check keeps the index from becoming -1.
    for (qsizetype i = 0; i < packs.size(); ++i) {
        // Past the end of the pictures a pack shows the last one.
        const QString sprite =
            _gemPackSprites.isEmpty() ? QString() : _gemPackSprites[std::min(i, _gemPackSprites.size() - 1)];
        auto* item = _gemPacksAhead.TakeOrCreate(_shopItemPrefab.data(), _gemContainer);
        item->Setup(packs[i], false, this, sprite);
        _listedPacks.append({packs[i].Name(), sprite});
    }
    _gemPacksAhead.DestroyRest();
    SetUpStarterPack();
    SetUpAdFreePack();
}

void ShopContainer::SetUpStarterPack()
{
    IAPPurchaser* store = IAPPurchaser::Existing();
    if (_showStarterPack && !UserStateUtil::Data()->PurchasedStarterPack && store && store->StarterProduct()) {
        // The banner is optional in the template, unlike the holder and the spacer, which keep
        // their current visibility when it is absent.
        if (!_starterPackBanner)
            return;
        _starterPackBanner->Init(*store->StarterProduct(), store->StarterReplacementProduct(), false);
        _starterPackBanner->setVisible(true);
        _starterPackHolder->setVisible(true);
        _starterPurchasedSpacer->setVisible(false);
        // GetAllProducts can run more than once; without this guard one purchase would call
        // BoughtItem several times.
        if (_starterBought == Subscription::None)
            _starterBought = store->StarterPackPurchased.Subscribe(this, [this](QQuickItem*) { BoughtItem(nullptr); });
        if (_starterShown == Subscription::None)
            _starterShown = store->StarterPackPurchased.Subscribe(this, &ShopContainer::OnStarterPurchased);
        return;
    }
    if (_starterPackBanner)
        _starterPackBanner->setVisible(false);
    _starterPackHolder->setVisible(false);
    _starterPurchasedSpacer->setVisible(true);
}

void ShopContainer::SetUpAdFreePack()
{
    IAPPurchaser* store = IAPPurchaser::Existing();
    // An end time 20 hours ahead, or one already past, brings the offer back; one three days ahead
    // keeps it hidden.
    const bool endsWithinADay =
        UserStateUtil::Data()->AdFreeEndTime < ServerTimeUtil::GetServerTime() + TimeSpan::FromDays(1);
    if (_showAdFreePack && endsWithinADay && store && store->AdFreeProduct()) {
        _adFreeBanner->Init(&*store->AdFreeProduct(), false);
        _adFreeBanner->setVisible(true);
        _adFreeHolder->setVisible(true);
        if (_adFreeBought == Subscription::None)
            _adFreeBought = store->AdFreePurchased.Subscribe(this, &ShopContainer::OnAdFreePurchased);
        return;
    }
    _adFreeBanner->setVisible(false);
    _adFreeHolder->setVisible(false);
}

void ShopContainer::OnStarterPurchased(QQuickItem*)
{
    if (_starterPackBanner)
        _starterPackBanner->setVisible(false);
    _starterPackHolder->setVisible(false);
    _starterPurchasedSpacer->setVisible(true);
}

void ShopContainer::OnAdFreePurchased(bool showPopup)
{
    // Comes before the thank-you popup: BoughtItem dismisses the shop only while it is the current
    // popup.
    BoughtItem(_adFreeBanner);
    _adFreeBanner->setVisible(false);
    _adFreeHolder->setVisible(false);
    if (showPopup)
        PopupManager::Instance()->ShowGenericPopup(Translate("purchased_ad_free_description"),
                                                   Translate("purchased_ad_free_title"), false);
}

// Climbs the parent chain because the popup's root may be an ancestor of the shop, as with
// ShopPopup, and not the shop itself.
bool ShopContainer::IsCurrentPopup() const
{
    const PopupManager* popups = PopupManager::Existing();
    if (!popups || !popups->CurrentPopup().popup)
        return false;
    const QQuickItem* current = popups->CurrentPopup().popup;
    for (const QQuickItem* item = this; item; item = item->parentItem())
        if (item == current)
            return true;
    return false;
}

void ShopContainer::BoughtItem(QQuickItem* purchasedFromTransform)
{
    RewardManager::Instance()->RewardUiUpdated.Raise(_isPopup ? RewardLocation::ShopPopup : RewardLocation::Shop,
                                                     purchasedFromTransform);
    // Set before any closing, so that CheckShowAd offers no video after a purchase.
    _boughtSomething = true;
    const PopupManager* popups = PopupManager::Existing();
    // The popup form leaves here without ClosePopup, so ShopClosed is not raised and CheckShowAd
    // does not run. The tab and the overlay go on to ClosePopup.
    if (popups && popups->CurrentPopupType() == PopupTypes::Shop && _isPopup && !_isIndependent) {
        if (IsCurrentPopup())
            PopupManager::Instance()->DismissPopup();
        // A running match's swap and hint buttons show the new balance.
        if (MatchMain::Controller* match = MatchMain::Controller::getInstance())
            match->PopupPurchaseComplete();
        return;
    }
    ClosePopup();
}

void ShopContainer::ClosePopup()
{
    // Raised first, while the shop still exists for its listeners; the overlay may be destroyed
    // just below. The overlay also returns before the video offer.
    ShopClosed.Raise();
    if (_isIndependent) {
        if (_disableInsteadOfDestroy)
            setVisible(false);
        else
            Destroy(this);
        return;
    }
    CheckShowAd();
    // The tab's close path runs after each of its purchases: it dismisses only a popup that is this shop.
    if (IsCurrentPopup())
        PopupManager::Instance()->DismissPopup();
}

void ShopContainer::CheckShowAd()
{
    AdManager* ads = AdManager::Existing();
    // A match counts only while it is played: its model goes with its scene, and the configuration stays behind.
    const MatchMain::Model* match = MatchMain::Controller::getInstance() ? MatchMain::Model::Existing() : nullptr;
    const auto config = match ? Global::Model::getInstance().currentMatchConfig() : nullptr;
    // Passing this gate takes the popup form, no purchase since the last check and an available
    // video. A match with 2 of 3 swaps used then stops at the next branch; without a match only
    // the wallet decides.
    if (!_isPopup || _boughtSomething || !ads || !ads->AdAvailable()) {
        Log::Info("[ShopContainer] No shop-close offer: not a popup, something bought or no video");
    } else if (config && match->swapsUsed < config->AmountOfSwaps()) {
        Log::Info("[ShopContainer] No shop-close offer: the match still has free swaps");
    } else {
        const auto swap = MoneyManager::Instance()->FindProduct(MoneyManager::SWAP_TILES_PRODUCT_ID);
        // A missing product or price gives 0, which no balance of zero or more is below, so no
        // offer follows. At a price of 50, a wallet of 30 qualifies and one of 50 does not.
        const qint64 swapPrice = swap && !swap->Prices().isEmpty() ? swap->Prices().first().Amount() : 0;
        if (MoneyManager::Instance()->DiamondWalletData()->GetAmount() < swapPrice &&
            ads->CanWatchRewardedAd(RewardedAdType::ShopClose)) {
            Log::Info("[ShopContainer] Offering the shop-close video");
            const auto& settings = ads->ShopCloseAdRewardedVideoSettings()->Settings();
            PopupManager::Instance()->ShowWatchAdPopup(RewardedAdType::ShopClose, settings->RewardCurrency,
                                                       settings->AmountOfRewardCurrency);
        } else {
            Log::Info("[ShopContainer] No shop-close offer: enough gems for a swap or no video today");
        }
    }
    // Cleared on every outcome, so a shop that stays alive starts its next visit without the old
    // purchase.
    _boughtSomething = false;
}

void ShopContainer::EscapeClicked()
{
    if (TutorialManager::IsTutorialRunning())
        return;
    const PopupManager* popups = PopupManager::Existing();
    const bool shopIsCurrent = popups && popups->CurrentPopupType() == PopupTypes::Shop;
    // The ordinary popup is dismissed directly, without ShopClosed or the video offer; the
    // independent one takes the full close path.
    if (shopIsCurrent && _isPopup) {
        if (_isIndependent)
            ClosePopup();
        else if (IsCurrentPopup())
            PopupManager::Instance()->DismissPopup();
        return;
    }
    if (_isPopup || _isIndependent)
        ClosePopup();
}

// _isPopup wins over _isIndependent: with both set the answer is false. OnBackKey tests the same
// condition, so the two must change together.
bool ShopContainer::WantsBackKey() const
{
    // The popup form hears the key through its popup; the tab leaves it to the home tab view.
    return _isIndependent && !_isPopup ? true : (_isPopup ? false : View::WantsBackKey());
}

void ShopContainer::OnBackKey()
{
    if (_isIndependent && !_isPopup)
        ClosePopup();
    else
        View::OnBackKey();
}

void ShopPopup::EscapeClicked()
{
    // _shop is a QPointer and turns null once the shop is destroyed; the popup then dismisses
    // itself, so the key still works.
    if (_shop)
        _shop->EscapeClicked();
    else
        PopupManager::Instance()->DismissPopup();
}

} // namespace Economy
