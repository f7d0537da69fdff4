/*
 * Declares the commerce requests and the object that keeps their results. CommerceRequests builds
 * and sends the wire requests; CommerceMethods calls it, writes the answers to the catalogue,
 * wallet and inventory stores it holds, and raises events for listeners. Callers can read the
 * stores directly or wait for the promise of a request. The purchase-history store is optional and
 * has to be set from outside, while the others exist from construction.
 */
#pragma once

#include "backend/CorvaneMethods.h"
#include "backend/CorvaneRequests.h"
#include "backend/commerce/CommerceData.h"
#include "backend/commerce/InventoryPersistedData.h"
#include "backend/commerce/PurchaseRecords.h"
#include "backend/commerce/WalletPersistedData.h"
#include "connector/wire/records/requests/commerce/RequestCommerceDetails.h"
#include "connector/wire/records/requests/commerce/RequestConsumeBundleProduct.h"
#include "connector/wire/records/requests/commerce/RequestConsumeProduct.h"
#include "connector/wire/records/requests/commerce/RequestConsumeProductBatch.h"
#include "connector/wire/records/requests/commerce/RequestExchangeRate.h"
#include "connector/wire/records/requests/commerce/RequestGetBalance.h"
#include "connector/wire/records/requests/commerce/RequestGetMultipleBalances.h"
#include "connector/wire/records/requests/commerce/RequestPurchase.h"
#include "connector/wire/records/requests/commerce/RequestPurchase2.h"
#include "connector/wire/records/requests/commerce/RequestPurchaseAndConsumeBundleProduct.h"
#include "connector/wire/records/requests/commerce/SyncWalletsRequest.h"
#include "connector/wire/records/requests/crosspromo/RequestPurchaseHistory.h"
#include "engine/core/Event.h"

#include <optional>

/// The commerce calls.
class CommerceRequests : public CorvaneRequests {
public:
    using CorvaneRequests::CorvaneRequests;

    Answer<RequestCommerceDetails> CommerceDetails() const;
    // The amount held on the device goes along with the request; RequestGetBalance takes it from
    // the wallet store.
    Answer<RequestGetBalance> GetBalance(CorvaneConfig::CurrencyId currency, qint32 localAmount) const;
    Answer<RequestGetMultipleBalances> GetMultipleBalances(const QList<qint32>& currencies) const;
    Answer<SyncWalletsRequest> SyncWallets(qint64 sourceUserId) const;
    // Taken by value and moved on, so a caller that is done with its request can move it in
    // without a copy.
    Answer<RequestPurchase2> Purchase2(RequestPurchase2 request) const { return Send(std::move(request)); }
    Answer<RequestPurchaseAndConsumeBundleProduct>
    PurchaseAndConsumeBundleProduct(RequestPurchaseAndConsumeBundleProduct request) const
    {
        return Send(std::move(request));
    }
    Answer<RequestConsumeBundleProduct> ConsumeBundleProduct(const QString& productName) const;
    Answer<RequestConsumeProduct> ConsumeProduct(const QString& productName, qint32 numberOfProducts,
                                                 qint32 currency) const;
    /// Rejected with a plain exception carrying the error's message.
    Promise<std::shared_ptr<CommerceConsumeProductBatchResponse>>
    ConsumeProductBatch(const QList<RequestConsumeProduct>& requests) const;
    Answer<RequestPurchase> Purchase(RequestPurchase request) const { return Send(std::move(request)); }
    Answer<RequestExchangeRate> ExchangeRate(const QString& purchaseCurrencyCode) const;
    Answer<RequestPurchaseHistory> PurchaseHistory() const { return Send(RequestPurchaseHistory()); }
};

/// What the player can buy and owns: the catalogue, the wallets, the inventory. Fetched at each login and again on
/// a regained focus once older than the refresh interval.
class CommerceMethods : public CorvaneMethods<CommerceRequests> {
public:
    // Handed to Utils::Log and its siblings, so these lines start with "[Commerce]".
    static inline const QString Tag = "Commerce";

    /// One wallet store for each of these currencies.
    explicit CommerceMethods(const QList<CorvaneConfig::CurrencyId>& walletCurrencies = {
                                 CorvaneConfig::CurrencyId::Gem, CorvaneConfig::CurrencyId::Dust});

    // Starts the requests and returns at once; the stores still hold their former contents until
    // the answers arrive.
    void OnLogin(const LoginResult& loginResult) override;
    // Empties the stores only when clearPersistence is true, but forgets the age of the data
    // either way.
    void OnLogout(bool clearPersistence) override;
    // May be called as often as wanted: it sends nothing while the balances are younger than the
    // interval.
    void TryRefreshData() override;

    // Resolves with the stored catalogue after the merge, so lists the answer left out are still
    // in it. The type needs its leading :: because the CommerceData accessor below hides the
    // struct's name in this class.
    Promise<std::shared_ptr<::CommerceData>> RequestGetProducts();

    // Rejected without a request when the currency has no store.
    Promise<std::shared_ptr<WalletData>> RequestGetBalance(CorvaneConfig::CurrencyId currencyId);
    /// The stored copy of each answered wallet, in answer order (null for a currency without a store).
    virtual Promise<QList<std::shared_ptr<WalletData>>> RequestGetAllBalancesBatch();
    // Sends one request per wallet, where the batch version asks for all the currencies in a
    // single one.
    [[deprecated("Please use the batch version of this method.")]] Promise<QList<std::shared_ptr<WalletData>>>
    RequestGetAllBalances();
    /// Not stored.
    Promise<std::shared_ptr<CommerceWallet>> RequestSyncWallets(qint64 sourceUserId);

    // Purchases and consumption
    Promise<ProductData> RequestPurchaseProduct2(RequestPurchaseProduct2Params parameters,
                                                 bool updateAllLocalWallets = false);
    [[deprecated("Use overload instead")]] Promise<ProductData>
    RequestPurchaseProduct2(const ProductData& product, const QString& currency, int numberOfProducts = 1);
    Promise<QList<AwardedItemData>> RequestPurchaseAndConsumeBundleProduct(RequestPurchaseProduct2Params parameters);
    Promise<QList<AwardedItemData>> RequestPurchaseAndConsumeBundleProduct(const ProductData& product,
                                                                           const QString& currency);
    Promise<QList<AwardedItemData>> RequestConsumeBundleProduct(const ProductData& product);
    Promise<ProductData> RequestConsumeProduct(const ProductData& product, int numberOfProducts = 1, int currency = 0);
    Promise<QList<ConsumeProductResult>>
    RequestConsumeProductBatch(const QList<ConsumeProductParams>& productsToConsume);
    Promise<CommerceProduct> RequestVerifyPurchase(const CommerceProduct& product, const QString& receipt,
                                                   const QString& receiptTransactionId, int price,
                                                   const QString& purchaseCurrency, int level,
                                                   CorvaneConfig::CurrencyId currencyId,
                                                   bool overrideSubscriptionAccount = false);
    Promise<std::shared_ptr<::ExchangeRate>> RequestGetExchangeRate(const QString& purchaseCurrencyCode);
    /// Rejected when no purchase-history store is configured.
    Promise<std::shared_ptr<PurchaseHistoryData>> RequestGetPurchaseHistory();

    /// The currencies whose wallets a purchase of the product changes, without real money.
    QList<qint32> GetAllCurrencyIdsFromProduct(const ProductData& product);
    /// The campaign of the first offer on the product, or null.
    QString TryGetCampaignKey(const CommerceProduct& product);
    /// The store price in hundredths, as the server takes it.
    static qint32 PriceInHundredths(double price);

    // Null for a currency without a store, so test the result. Otherwise it is the store itself,
    // not a copy, and changes made through it are seen here as well.
    std::shared_ptr<WalletPersistedData> GetPersistedWalletData(CorvaneConfig::CurrencyId currency) const
    {
        return WalletExtensions::Get(_walletDatas, currency);
    }
    // Refers to this object's own list, so it must not be kept longer than the object.
    const WalletList& GetAllPersistedWalletData() const { return _walletDatas; }
    // Changes the device's amount and sends nothing to the server. The next balance the server
    // answers with is written over it. The same holds for SubtractFromLocalWallet.
    void AddToLocalWallet(CorvaneConfig::CurrencyId currency, int amount);
    void SubtractFromLocalWallet(CorvaneConfig::CurrencyId currency, int amount);
    // Writes wallets that came with some other answer, such as the one from RequestSyncWallets,
    // which is not stored by itself. OnWalletDataUpdated is raised for each wallet that has a
    // store.
    void TryUpdateAllLocalWalletData(const QList<CommerceWallet>& wallets);
    void TryUpdateLocalInventoryData(const std::optional<QList<Item>>& items);

    virtual Subscription SubscribeOnWalletBalanceFetched(Owner owner,
                                                         std::function<void(CorvaneConfig::CurrencyId)> handler)
    {
        return OnWalletBalanceFetched.Subscribe(owner, std::move(handler));
    }
    // Takes the same owner that was given when subscribing.
    virtual void UnsubscribeOnWalletBalanceFetched(Owner owner) { OnWalletBalanceFetched.Unsubscribe(owner); }

    CommercePersistedData& CommerceData() { return *_commerceData; }
    // Refers to the store in use at the time of the call. SetInventoryData swaps that store, so
    // ask again afterwards instead of keeping the reference.
    InventoryPersistedData& InventoryData() { return *_inventoryData; }
    /// Null unless a purchase-history store is configured.
    PurchaseHistoryPersistedData* PurchaseHistoryData() { return _purchaseHistoryData.get(); }
    // Null is allowed and means that no history is kept; OnLogout tests for it before clearing.
    void SetPurchaseHistoryData(std::shared_ptr<PurchaseHistoryPersistedData> history)
    {
        _purchaseHistoryData = std::move(history);
    }
    // Must not be null, since the other methods use the store without a test. Nothing is carried
    // over from the former store, so set it before the first login.
    void SetInventoryData(std::shared_ptr<InventoryPersistedData> inventory) { _inventoryData = std::move(inventory); }
    // Read anew at each TryRefreshData, so a change also applies to balances that have already
    // arrived.
    void SetCommerceRefreshIntervalMinutes(qint32 minutes) { _commerceRefreshIntervalMinutes = minutes; }

    Event<ProductData> OnProduct2Purchased;
    // Raised after each catalogue answer has been stored, whether or not anything in it differs
    // from before.
    Event<> OnCommerceDataUpdated;
    // Raised with the currency after a wallet answer has been written to its store.
    // AddToLocalWallet and SubtractFromLocalWallet do not raise it themselves.
    Event<CorvaneConfig::CurrencyId> OnWalletDataUpdated;
    // Raised when a balance request is answered, after the store was written. The batch request
    // raises it even for a currency without a store, for which OnWalletDataUpdated is not raised.
    Event<CorvaneConfig::CurrencyId> OnWalletBalanceFetched;
    // Raised when a catalogue arrives while the store was not yet set, so it can come again once a
    // logout has cleared the store.
    Event<> OnCommerceDataFirstInitialized;

protected:
    void UpdateLocalWalletData(const CommerceWallet& wallet);

private:
    void Fetch();
    /// The members both purchase requests share; sets the parameters' campaign key from the catalogue.
    template <class R>
    R FillPurchase(RequestPurchaseProduct2Params& parameters);
    /// Writes the new balances and, when the answer has one, the new inventory.
    void ApplyUpdate(const WalletAndInventoryUpdateResponse& answer);
    static QList<AwardedItemData> Awarded(const CommerceConsumeBundleResponse& answer);

    std::shared_ptr<InventoryPersistedData> _inventoryData;
    // Filled once by the constructor. Its order is the order in which the batch request lists the
    // currencies.
    WalletList _walletDatas;
    std::shared_ptr<CommercePersistedData> _commerceData;
    std::shared_ptr<PurchaseHistoryPersistedData> _purchaseHistoryData;
    bool _fetchProducts = true;
    bool _fetchWallets = true;
    // Compared with the age of the balances; the catalogue has no age of its own and is fetched
    // again along with them.
    qint32 _commerceRefreshIntervalMinutes = 30;
    /// When the balances last arrived.
    std::optional<DateTime> _commerceDataAgeStopwatch;
};
