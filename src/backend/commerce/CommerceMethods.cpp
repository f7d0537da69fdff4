/*
 * Fetches the catalogue and the wallet balances and writes them to the local stores. A login calls
 * Fetch, which sends both requests; TryRefreshData sends them again once the balances are too old.
 * Balance answers pass through UpdateLocalWalletData, which finds the store by currency, writes to
 * it and raises the event. Events are raised after the store has changed, so a handler that reads
 * the store sees the new data.
 */
#include "backend/commerce/CommerceMethods.h"

#include "backend/Utils.h"
#include "engine/core/Clock.h"

using CorvaneApi::Utils;

auto CommerceRequests::CommerceDetails() const -> Answer<RequestCommerceDetails>
{
    return Send(RequestCommerceDetails());
}

auto CommerceRequests::GetBalance(CorvaneConfig::CurrencyId currency, qint32 localAmount) const
    -> Answer<RequestGetBalance>
{
    RequestGetBalance request;
    // This request takes the currency as decimal text, so a currency with the value 3 goes out as
    // "3"; GetMultipleBalances sends plain numbers.
    request.currency = QString::number(int(currency));
    request.localAmount = localAmount;
    return Send(std::move(request));
}

auto CommerceRequests::GetMultipleBalances(const QList<qint32>& currencies) const -> Answer<RequestGetMultipleBalances>
{
    RequestGetMultipleBalances request;
    request.currencies = currencies;
    return Send(std::move(request));
}

auto CommerceRequests::SyncWallets(qint64 sourceUserId) const -> Answer<SyncWalletsRequest>
{
    SyncWalletsRequest request;
    request.SetSyncSourceUserId(sourceUserId);
    return Send(std::move(request));
}

CommerceMethods::CommerceMethods(const QList<CorvaneConfig::CurrencyId>& walletCurrencies)
    : _inventoryData(std::make_shared<InventoryPersistedData>()),
      _commerceData(std::make_shared<CommercePersistedData>())
{
    // The set of wallets is fixed here. A balance that later arrives in another currency has no
    // store and is not kept.
    for (const CorvaneConfig::CurrencyId currency : walletCurrencies)
        _walletDatas.append(std::make_shared<WalletPersistedData>(currency));
}

void CommerceMethods::OnLogin(const LoginResult&)
{
    Fetch();
}

void CommerceMethods::Fetch()
{
    if (_fetchProducts)
        RequestGetProducts();
    // The age is stamped when the balances arrive, not when they are requested. A failed request
    // leaves the former stamp, so the next TryRefreshData tries again.
    if (_fetchWallets)
        RequestGetAllBalancesBatch().Then(
            this, [this](const QList<std::shared_ptr<WalletData>>&) { _commerceDataAgeStopwatch = Clock::UtcNow(); });
}

void CommerceMethods::TryRefreshData()
{
    // Without a stamp nothing is sent, so there is no refresh before the first balances have
    // arrived or after a logout. The comparison is strict: with an interval of 30, an age of
    // exactly 30 minutes is still fresh and 30.5 is not.
    if (_commerceDataAgeStopwatch &&
        (Clock::UtcNow() - *_commerceDataAgeStopwatch).TotalMinutes() > _commerceRefreshIntervalMinutes)
        Fetch();
}

void CommerceMethods::OnLogout(bool clearPersistence)
{
    // Without clearPersistence the stores keep their contents in memory and on file.
    if (clearPersistence) {
        _inventoryData->ClearMemoryAndFile();
        _commerceData->ClearMemoryAndFile();
        for (const auto& wallet : _walletDatas)
            wallet->ClearMemoryAndFile();
        if (_purchaseHistoryData)
            _purchaseHistoryData->ClearMemoryAndFile();
    }
    // Dropped in both cases, so that a regained focus does not fetch for a player who has logged
    // out.
    _commerceDataAgeStopwatch.reset();
}

Promise<std::shared_ptr<::CommerceData>> CommerceMethods::RequestGetProducts()
{
    return Requests->CommerceDetails().Then(this, [this](const std::shared_ptr<::CommerceDetails>& details) {
        // Must be read before Set, which fills the store and would hide that this is the first
        // catalogue.
        const bool wasSet = _commerceData->IsSet();
        _commerceData->Set(*details);
        // On the first catalogue both events are raised, this one before OnCommerceDataUpdated.
        if (!wasSet)
            OnCommerceDataFirstInitialized.Raise();
        OnCommerceDataUpdated.Raise();
        return _commerceData->Get();
    });
}

void CommerceMethods::UpdateLocalWalletData(const CommerceWallet& wallet)
{
    const auto currency = CorvaneConfig::CurrencyId(wallet.currency);
    const auto store = WalletExtensions::Get(_walletDatas, currency);
    // A currency without a store is logged and skipped, so in a list of wallets one unknown
    // currency does not keep the others from being written.
    if (!store) {
        Utils::LogError(Tag, Format("Wallet for currency {0} not found!", wallet.currency));
        return;
    }
    Utils::Log(Tag,
               Format("Setting wallet: {0}({1}) with amount: {2}", ToText(currency), wallet.currency, wallet.amount));
    store->Set(wallet);
    OnWalletDataUpdated.Raise(currency);
}

void CommerceMethods::TryUpdateAllLocalWalletData(const QList<CommerceWallet>& wallets)
{
    for (const CommerceWallet& wallet : wallets)
        UpdateLocalWalletData(wallet);
}

void CommerceMethods::TryUpdateLocalInventoryData(const std::optional<QList<Item>>& items)
{
    // No value means the answer said nothing about the inventory, which then stays as it is; an
    // empty list is still handed to the store.
    if (items)
        _inventoryData->Set(*items);
}

Promise<std::shared_ptr<WalletData>> CommerceMethods::RequestGetBalance(CorvaneConfig::CurrencyId currencyId)
{
    const auto store = WalletExtensions::Get(_walletDatas, currencyId);
    // Rejected before anything is sent, because the request needs the local amount and the answer
    // needs a store to go to.
    if (!store)
        return Promise<std::shared_ptr<WalletData>>::Rejected(
            Exception(Format("Wallet for currency {0} not found!", int(currencyId))));
    return Requests->GetBalance(currencyId, qint32(store->GetAmount()))
        .Then(this, [this, store](const std::shared_ptr<CommerceWallet>& wallet) {
            // The store is written first, so OnWalletDataUpdated comes before
            // OnWalletBalanceFetched, and the promise resolves with the stored data, not the wire
            // record.
            UpdateLocalWalletData(*wallet);
            OnWalletBalanceFetched.Raise(store->GetCurrencyId());
            return store->GetOrCreateNew();
        });
}

Promise<QList<std::shared_ptr<WalletData>>> CommerceMethods::RequestGetAllBalancesBatch()
{
    QList<qint32> currencies;
    for (const auto& wallet : _walletDatas)
        currencies.append(qint32(wallet->GetCurrencyId()));
    return Requests->GetMultipleBalances(currencies)
        .Then(this, [this](const std::shared_ptr<GetMultipleBalancesResponse>& answer) {
            QList<std::shared_ptr<WalletData>> stored;
            // A null answer counts as one without wallets: the promise still resolves, with an
            // empty list.
            for (const CommerceWallet& wallet : answer ? answer->wallet : QList<CommerceWallet>()) {
                UpdateLocalWalletData(wallet);
                const auto currency = CorvaneConfig::CurrencyId(wallet.currency);
                OnWalletBalanceFetched.Raise(currency);
                const auto store = WalletExtensions::Get(_walletDatas, currency);
                // The null keeps the result in step with the answer: entry 2 of the result belongs
                // to wallet 2 of the answer even if wallet 1 has no store.
                stored.append(store ? store->GetOrCreateNew() : nullptr);
            }
            return stored;
        });
}

Promise<QList<std::shared_ptr<WalletData>>> CommerceMethods::RequestGetAllBalances()
{
    QList<Promise<std::shared_ptr<WalletData>>> each;
    for (const auto& wallet : _walletDatas)
        each.append(RequestGetBalance(wallet->GetCurrencyId()));
    // The promises are captured so that their values can be read here, after WhenAll has waited
    // for them. The results follow the order of the wallet stores.
    return WhenAll(each).Then(this, [each] {
        QList<std::shared_ptr<WalletData>> results;
        for (const auto& promise : each)
            results.append(promise.Value());
        return results;
    });
}

Promise<std::shared_ptr<CommerceWallet>> CommerceMethods::RequestSyncWallets(qint64 sourceUserId)
{
    return Requests->SyncWallets(sourceUserId);
}

void CommerceMethods::AddToLocalWallet(CorvaneConfig::CurrencyId currency, int amount)
{
    // A currency without a store is passed over without a log line, unlike in
    // UpdateLocalWalletData.
    if (const auto store = WalletExtensions::Get(_walletDatas, currency))
        store->AddAmount(amount);
}

void CommerceMethods::SubtractFromLocalWallet(CorvaneConfig::CurrencyId currency, int amount)
{
    if (const auto store = WalletExtensions::Get(_walletDatas, currency))
        store->SubtractAmount(amount);
}
