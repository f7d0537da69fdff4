#pragma once

#include "backend/CorvaneMethods.h"
#include "backend/CorvaneRequests.h"
#include "backend/commerce/CommerceData.h"
#include "backend/commerce/InventoryPersistedData.h"
#include "backend/commerce/WalletPersistedData.h"
#include "connector/wire/records/requests/commerce/RequestCommerceDetails.h"
#include "connector/wire/records/requests/commerce/RequestGetBalance.h"
#include "connector/wire/records/requests/commerce/RequestGetMultipleBalances.h"
#include "connector/wire/records/requests/commerce/SyncWalletsRequest.h"
#include "engine/core/Event.h"

#include <optional>

/// The commerce calls.
class CommerceRequests : public CorvaneRequests {
public:
    using CorvaneRequests::CorvaneRequests;

    Answer<RequestCommerceDetails> CommerceDetails() const;
    Answer<RequestGetBalance> GetBalance(CorvaneConfig::CurrencyId currency, qint32 localAmount) const;
    Answer<RequestGetMultipleBalances> GetMultipleBalances(const QList<qint32>& currencies) const;
    Answer<SyncWalletsRequest> SyncWallets(qint64 sourceUserId) const;
};

/// What the player can buy and owns: the catalogue, the wallets, the inventory. Fetched at each login and again on
/// a regained focus once older than the refresh interval.
class CommerceMethods : public CorvaneMethods<CommerceRequests> {
public:
    static inline const QString Tag = "Commerce";

    /// One wallet store for each of these currencies.
    explicit CommerceMethods(const QList<CorvaneConfig::CurrencyId>& walletCurrencies = {
                                 CorvaneConfig::CurrencyId::Gem, CorvaneConfig::CurrencyId::Dust});

    void OnLogin(const LoginResult& loginResult) override;
    void OnLogout(bool clearPersistence) override;
    void TryRefreshData() override;

    Promise<std::shared_ptr<::CommerceData>> RequestGetProducts();

    Promise<std::shared_ptr<WalletData>> RequestGetBalance(CorvaneConfig::CurrencyId currencyId);
    /// The stored copy of each answered wallet, in answer order (null for a currency without a store).
    virtual Promise<QList<std::shared_ptr<WalletData>>> RequestGetAllBalancesBatch();
    [[deprecated("Please use the batch version of this method.")]] Promise<QList<std::shared_ptr<WalletData>>>
    RequestGetAllBalances();
    /// Not stored.
    Promise<std::shared_ptr<CommerceWallet>> RequestSyncWallets(qint64 sourceUserId);

    std::shared_ptr<WalletPersistedData> GetPersistedWalletData(CorvaneConfig::CurrencyId currency) const
    {
        return WalletExtensions::Get(_walletDatas, currency);
    }
    const WalletList& GetAllPersistedWalletData() const { return _walletDatas; }
    void AddToLocalWallet(CorvaneConfig::CurrencyId currency, int amount);
    void SubtractFromLocalWallet(CorvaneConfig::CurrencyId currency, int amount);
    void TryUpdateAllLocalWalletData(const QList<CommerceWallet>& wallets);
    void TryUpdateLocalInventoryData(const std::optional<QList<Item>>& items);

    virtual Subscription SubscribeOnWalletBalanceFetched(Owner owner,
                                                         std::function<void(CorvaneConfig::CurrencyId)> handler)
    {
        return OnWalletBalanceFetched.Subscribe(owner, std::move(handler));
    }
    virtual void UnsubscribeOnWalletBalanceFetched(Owner owner) { OnWalletBalanceFetched.Unsubscribe(owner); }

    CommercePersistedData& CommerceData() { return *_commerceData; }
    InventoryPersistedData& InventoryData() { return *_inventoryData; }
    void SetInventoryData(std::shared_ptr<InventoryPersistedData> inventory) { _inventoryData = std::move(inventory); }
    void SetCommerceRefreshIntervalMinutes(qint32 minutes) { _commerceRefreshIntervalMinutes = minutes; }

    Event<ProductData> OnProduct2Purchased;
    Event<> OnCommerceDataUpdated;
    Event<CorvaneConfig::CurrencyId> OnWalletDataUpdated;
    Event<CorvaneConfig::CurrencyId> OnWalletBalanceFetched;
    Event<> OnCommerceDataFirstInitialized;

protected:
    void UpdateLocalWalletData(const CommerceWallet& wallet);

private:
    void Fetch();

    std::shared_ptr<InventoryPersistedData> _inventoryData;
    WalletList _walletDatas;
    std::shared_ptr<CommercePersistedData> _commerceData;
    bool _fetchProducts = true;
    bool _fetchWallets = true;
    qint32 _commerceRefreshIntervalMinutes = 30;
    /// When the balances last arrived.
    std::optional<DateTime> _commerceDataAgeStopwatch;
};
