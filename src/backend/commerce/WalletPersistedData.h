/*
 * Stores wallet balances on the device, one WalletPersistedData for each currency. Reads and
 * changes go through GetOrCreateNew, and each change ends in the base class's Set. A balance is
 * either replaced by a wallet record or adjusted locally by an amount. The helpers at the end
 * search a list of such stores by currency id and convert ids to numbers.
 */
#pragma once

#include "backend/CorvaneConfig.h"
#include "backend/PersistedData.h"
#include "connector/wire/records/commerce/CommerceWallet.h"

#include <QList>

/// The device's copy of one wallet.
class WalletData {
public:
    qint64 Amount() const { return _amount; }
    void SetAmount(qint64 amount) { _amount = amount; }
    qint64 AutoRefillTimestamp() const { return _autoRefillTimestamp; }
    void SetAutoRefillTimestamp(qint64 timestamp) { _autoRefillTimestamp = timestamp; }
    qint32 Currency() const { return _currency; }
    void SetCurrency(qint32 currency) { _currency = currency; }

    // The reverse of WalletPersistedData::Set: the same three fields, copied unchanged.
    CommerceWallet ToCommerceWallet() const
    {
        CommerceWallet wallet;
        wallet.amount = _amount;
        wallet.autoRefillTimestamp = _autoRefillTimestamp;
        wallet.currency = _currency;
        return wallet;
    }

    void Members(JsonMembers& member)
    {
        member("_amount", _amount);
        member("_autoRefillTimestamp", _autoRefillTimestamp);
        member("_currency", _currency);
    }

private:
    qint64 _amount = 0;
    qint64 _autoRefillTimestamp = 0;
    qint32 _currency = 0;
};

/// One wallet currency's store, in a file of its own.
class WalletPersistedData : public CorvanePersistedData<WalletData> {
public:
    // The file name comes from the numeric id, so id 7 is stored as "Wallet_7". Changing an enum
    // value would make the store look under another name.
    explicit WalletPersistedData(CorvaneConfig::CurrencyId currencyId)
        : CorvanePersistedData("Wallet_" + QString::number(int(currencyId))), _currencyId(currencyId)
    {
    }

    CorvaneConfig::CurrencyId GetCurrencyId() const { return _currencyId; }
    // Changes the id that lookups compare and SetAmount writes. The file name stays as the
    // constructor built it.
    void SetCurrencyId(CorvaneConfig::CurrencyId currencyId) { _currencyId = currencyId; }

    /// 0 when nothing is stored.
    qint64 GetAmount() { return GetOrCreateNew()->Amount(); }
    /// Nothing keeps the amount from going below 0.
    void AddAmount(qint64 amount) { SetAmount(GetAmount() + amount); }
    // Reads the stored amount, then writes the difference: 30 minus 50 stores -20.
    void SubtractAmount(qint64 amount) { SetAmount(GetAmount() - amount); }
    // Leaves the refill timestamp alone. The currency is written each time because a newly created
    // record starts with 0 there.
    void SetAmount(qint64 amount)
    {
        auto data = GetOrCreateNew();
        data->SetAmount(amount);
        data->SetCurrency(qint32(_currencyId));
        CorvanePersistedData::Set(data);
    }
    // Takes the currency from the given wallet and not from _currencyId, so the caller has to pick
    // the store that matches the wallet.
    void Set(const CommerceWallet& wallet)
    {
        auto data = GetOrCreateNew();
        data->SetAmount(wallet.amount);
        data->SetAutoRefillTimestamp(wallet.autoRefillTimestamp);
        data->SetCurrency(wallet.currency);
        CorvanePersistedData::Set(data);
    }
    using CorvanePersistedData::Set;

private:
    CorvaneConfig::CurrencyId _currencyId;
};

using WalletList = QList<std::shared_ptr<WalletPersistedData>>;

namespace WalletExtensions {
// Returns the first match, or null when the currency has no store, so callers must test the
// result. The list must hold no null pointers, as each entry is dereferenced.
inline std::shared_ptr<WalletPersistedData> Get(const WalletList& wallets, CorvaneConfig::CurrencyId currency)
{
    for (const auto& wallet : wallets)
        if (wallet->GetCurrencyId() == currency)
            return wallet;
    return nullptr;
}
inline bool Contains(const WalletList& wallets, CorvaneConfig::CurrencyId currency)
{
    return Get(wallets, currency) != nullptr;
}
} // namespace WalletExtensions

namespace CurrencyExtensions {
inline bool Contains(const QList<CorvaneConfig::Currency>& currencies, CorvaneConfig::CurrencyId currency)
{
    for (const CorvaneConfig::Currency& each : currencies)
        if (each._id == currency)
            return true;
    return false;
}
// Keeps order and duplicates, so the numbers line up with the input by index.
inline QList<qint32> ToIntList(const QList<CorvaneConfig::CurrencyId>& currencies)
{
    QList<qint32> ids;
    for (const CorvaneConfig::CurrencyId currency : currencies)
        ids.append(qint32(currency));
    return ids;
}
} // namespace CurrencyExtensions
