/*
 * Connects the product list with the platform store and applies what a purchase brings. Commerce
 * data triggers InitializePurchasing, which sorts the products and hands the store a catalogue;
 * the store reports back through OnInitialized or OnInitializeFailed. BuyProduct remembers a
 * callback by product ID and starts the purchase. ProcessPurchase later has it verified, runs that
 * callback or the pack's own effect, and then confirms it. The ad-free screens reach the same path
 * through IAPAdFreeStore.
 */
#include "economy/store/IAPPurchaser.h"

#include "backend/Corvane.h"
#include "backend/commerce/CommerceMethods.h"
#include "economy/rewards/RewardManager.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "foundation/ui/widgets/SpinnerCanvasScript.h"
#include "game/modes/util/EventUtil.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/userstate/UserStateUtil.h"

using CurrencyId = CorvaneConfig::CurrencyId;

namespace {

bool PricedInStore(const ProductData& product)
{
    // The first price decides. The test for an empty list comes first, as first() needs an
    // element.
    return !product.Prices().isEmpty() && product.Prices().first().CurrencyId() == CurrencyId::IAP;
}

} // namespace

StoreService* IAPPurchaser::TheStore()
{
    return Services::Find<StoreService>();
}

void IAPPurchaser::OnCreate()
{
    if (Corvane* backend = Corvane::Existing())
        if (auto* commerce = backend->Get<CommerceMethods>()) {
            // Subscribing comes before the check for existing data, so products that are already
            // loaded and those that arrive later both start the store.
            commerce->OnCommerceDataUpdated.Subscribe(this, &IAPPurchaser::InitializePurchasing);
            if (commerce->CommerceData().HasProducts())
                InitializePurchasing();
        }
}

bool IAPPurchaser::IsInitialized() const
{
    const StoreService* store = TheStore();
    return store && store->IsInitialized();
}

void IAPPurchaser::InitializePurchasing()
{
    StoreService* store = TheStore();
    MoneyManager* money = MoneyManager::Instance();
    // Commerce data can update repeatedly; these tests let one start run at a time and none after
    // it has succeeded.
    if (!store || !money || IsInitialized() || _initializing)
        return;
    _brennIAPProducts.clear();
    const QList<ProductData> products = money->GetProducts();
    for (const ProductData& product : products) {
        if (PricedInStore(product))
            _brennIAPProducts.append(product);
        // The special packs are recognized by a part of their store ID. With several matches the
        // last one in the list is kept.
        if (product.ForeignId().contains("starter"))
            _starterProduct = product;
        if (product.ForeignId().contains("ad_free"))
            _adFreeProduct = product;
    }
    _starterReplacementProduct.reset();
    // The ordinary pack with the starter's gems, whose price the offer shows struck through. A product without a
    // deposit matches nothing.
    if (_starterProduct && _starterProduct->WalletData())
        for (const ProductData& product : products)
            if (product.Name() != _starterProduct->Name() && product.WalletData() &&
                product.WalletData()->Amount() == _starterProduct->WalletData()->Amount()) {
                _starterReplacementProduct = product;
                break;
            }

    QList<StoreProduct> catalogue;
    for (const ProductData& product : std::as_const(_brennIAPProducts)) {
        StoreProduct entry;
        entry.definitionId = product.ForeignId();
        entry.storeSpecificId = product.ForeignId();
        // Prices are whole cents. Converting before the division keeps the fraction: 499 becomes
        // 4.99 and is shown as "4.99 €". The list holds products that passed PricedInStore, so a
        // first price exists.
        entry.localizedPrice = double(product.Prices().first().Amount()) / 100;
        entry.isoCurrencyCode = "EUR";
        entry.localizedPriceString = QString::number(entry.localizedPrice, 'f', 2) + " €";
        catalogue.append(entry);
    }
    // Set before the call, so that a store answering from within Initialize has its result stand;
    // set afterwards, the flag would stay true and block later starts.
    _initializing = true;
    store->Initialize(this, catalogue);
}

void IAPPurchaser::OnInitialized()
{
    _initializing = false;
    Log::Info("IAPPurchaser: the store is ready");
    InitializeSuccess.Raise();
}

void IAPPurchaser::OnInitializeFailed(const QString& reason)
{
    // Clearing the flag lets the next commerce update try again.
    _initializing = false;
    Log::Warning("IAPPurchaser: the store failed to start: " + reason);
    InitializeFailed.Raise();
}

std::optional<StoreProduct> IAPPurchaser::GetProduct(const QString& productID) const
{
    const StoreService* store = TheStore();
    // Until the store is ready each ID gives no product, so BuyProduct does nothing and a shop
    // card leaves its price alone.
    return store && IsInitialized() ? store->GetProduct(productID) : std::nullopt;
}

void IAPPurchaser::BuyProduct(const QString& productID, MoneyManager::CallbackDelegate callback)
{
    const auto product = GetProduct(productID);
    // An unknown or unavailable product ends here without a spinner, and the callback is not
    // called.
    if (!product || !product->availableToPurchase)
        return;
    Log::Info(Format("Purchase product async: {0}", productID));
    // Stored before the purchase is initiated, so that it is in place however quickly the store
    // answers. The key is the definition ID, by which ProcessPurchase looks it up.
    if (callback)
        _purchaseCallbacks.insert(product->definitionId, std::move(callback));
    if (SpinnerCanvasScript* spinner = SpinnerCanvasScript::Instance())
        spinner->ShowSpinner();
    TheStore()->InitiatePurchase(productID);
}

bool IAPPurchaser::ProcessPurchase(const StoreProduct& purchased)
{
    const ProductData* found = nullptr;
    for (const ProductData& product : std::as_const(_brennIAPProducts))
        if (PricedInStore(product) && product.ForeignId() == purchased.definitionId) {
            found = &product;
            break;
        }
    // A product that is not in the list has nothing to grant, so it is reported as finished at
    // once.
    if (!found)
        return true;
    Log::Info(Format("IAP Product Purchased: {0}", purchased.definitionId));
    // The callback and the two pack IDs are copied into the handler, because verification answers
    // later.
    const MoneyManager::CallbackDelegate remembered = _purchaseCallbacks.value(purchased.definitionId);
    const QString starter = _starterProduct ? _starterProduct->ForeignId() : QString();
    const QString adFree = _adFreeProduct ? _adFreeProduct->ForeignId() : QString();
    QPointer<IAPPurchaser> self(this);
    MoneyManager::Instance()->PurchaseProductWithVerify(
        *found,
        [self, remembered, purchased, starter, adFree](const QString& productID, QQuickItem* from) {
            // This check also covers the remembered callbacks of the starter and ad-free packs,
            // which hold a plain pointer to this object.
            if (!self)
                return;
            if (remembered)
                remembered(productID, from);
            // A purchase delivered again after a restart has no callback: its effect follows its product.
            else if (!starter.isEmpty() && productID == starter)
                self->PurchasedStarterPack(productID, from);
            else if (!adFree.isEmpty() && productID == adFree)
                self->PurchasedAdFreePack(productID, from);
            // Confirmed after the effect has been applied. A purchase cut off before this line
            // remains pending and can be delivered again.
            if (StoreService* store = TheStore())
                store->ConfirmPendingPurchase(purchased);
        },
        1, true, "IAP", nullptr, purchased);
    // False tells the store that the purchase is still open; the confirmation in the handler
    // closes it.
    return false;
}

void IAPPurchaser::OnPurchaseFailed(const StoreProduct& product, const QString& reason)
{
    Log::Warning("IAPPurchaser: the purchase of " + product.storeSpecificId + " failed: " + reason);
    // Hides the spinner that BuyProduct showed.
    if (SpinnerCanvasScript* spinner = SpinnerCanvasScript::Instance())
        spinner->HideSpinner();
}

void IAPPurchaser::PurchaseStarterPack()
{
    if (_starterProduct)
        BuyProduct(_starterProduct->ForeignId(),
                   [this](const QString& id, QQuickItem* from) { PurchasedStarterPack(id, from); });
}

void IAPPurchaser::PurchaseAdFreePack()
{
    if (_adFreeProduct)
        BuyProduct(_adFreeProduct->ForeignId(),
                   [this](const QString& id, QQuickItem* from) { PurchasedAdFreePack(id, from); });
}

void IAPPurchaser::PurchasedStarterPack(const QString&, QQuickItem* purchasedFromTransform)
{
    if (RewardManager* rewards = RewardManager::Instance())
        rewards->RewardUiUpdated.Raise(RewardLocation::Shop, purchasedFromTransform);
    // The flag is saved before the event is raised, so listeners that read the user state find the
    // pack already bought.
    const auto data = UserStateUtil::Data();
    data->PurchasedStarterPack = true;
    UserStateUtil::WriteToDiskAndServer(data);
    StarterPackPurchased.Raise(nullptr);
}

void IAPPurchaser::PurchasedAdFreePack(const QString&, QQuickItem*)
{
    const auto data = UserStateUtil::Data();
    // The month is added to the later of now and the current end. Bought on 1 March with a period
    // running to 10 March, it counts from 10 March, and the nine days left are kept.
    DateTime start = ServerTimeUtil::GetServerTime();
    // A purchase extends a running period.
    if (data->AdFreeEndTime > start)
        start = data->AdFreeEndTime;
    data->AdFreeEndTime = start.AddDays(EventUtil::GetDaysInMonths(1, start));
    data->ShownRepurchaseAdFree = false;
    // Marks the period as bought directly, which ShopItemScript::GetAdFreeState reads when a gem
    // pack is bought later.
    data->ReceivedAdFreeViaGemPack = false;
    data->PurchasedAdFree = true;
    UserStateUtil::WriteToDiskAndServer(data);
    Log::Info(Format("Purchased ad free, will expire on: {0}", data->AdFreeEndTime.ToString()));
    // Raised twice on purpose: once for listeners of this class and once for those that know just
    // the AdFreeStore interface.
    AdFreePurchased.Raise(true);
    if (Economy::AdFreeStore* screens = Economy::AdFreeStore::Find())
        screens->AdFreePurchased.Raise(true);
}

const ProductData* IAPAdFreeStore::AdFreeProduct() const
{
    IAPPurchaser* purchaser = IAPPurchaser::Existing();
    // Null stands both for a missing purchaser and for a product list without an ad-free pack.
    return purchaser && purchaser->AdFreeProduct() ? &*purchaser->AdFreeProduct() : nullptr;
}

std::optional<QString> IAPAdFreeStore::GetProductPrice(const QString& storeId) const
{
    IAPPurchaser* purchaser = IAPPurchaser::Existing();
    const auto product = purchaser ? purchaser->GetProduct(storeId) : std::nullopt;
    // No value means that the store cannot name a price yet, which differs from an empty price
    // text.
    return product ? std::optional(product->localizedPriceString) : std::nullopt;
}

void IAPAdFreeStore::PurchaseAdFreePack()
{
    if (IAPPurchaser* purchaser = IAPPurchaser::Instance())
        purchaser->PurchaseAdFreePack();
}
