#pragma once

#include "connector/wire/records/commerce/CommerceWallet.h"
#include "server/Call.h"

/// The players' balances, one per currency.
namespace Wallets {

/// No currency has a higher number, and no wallet holds more.
constexpr qint32 HighestCurrency = 1 << 20;
constexpr qint64 MostInAWallet = 1'000'000'000'000;
/// The currencies a request asks for under `member`: at most one for each there is.
QList<qint32> Currencies(Call& call, std::string_view member);

/// The wallet, at 0 when the player never had one.
CommerceWallet Read(Call& call, qint64 userId, qint32 currency);
/// The three wallets every player has, and any other the player holds.
QList<CommerceWallet> ReadAll(Call& call, qint64 userId);
/// Adds `delta` (negative to spend); refuses with "overdraft" rather than go below 0, and rather than go past
/// MostInAWallet.
void Change(Call& call, qint64 userId, qint32 currency, qint64 delta);

} // namespace Wallets
