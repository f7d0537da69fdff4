#pragma once

#include "connector/wire/records/commerce/CommerceWallet.h"
#include "server/Call.h"

/// The players' balances, one per currency.
namespace Wallets {

/// The wallet, at 0 when the player never had one.
CommerceWallet Read(Call& call, qint64 userId, qint32 currency);
/// The three wallets every player has, and any other the player holds.
QList<CommerceWallet> ReadAll(Call& call, qint64 userId);
/// Adds `delta` (negative to spend); refuses with "overdraft" rather than go below 0.
void Change(Call& call, qint64 userId, qint32 currency, qint64 delta);

} // namespace Wallets
