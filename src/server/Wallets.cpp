/*
 * Reads and changes balances stored as one row per user and currency, where a missing row counts
 * as 0. Change builds on Read: it takes the balance, checks the sum and then replaces the row, so
 * no other write to that wallet may come between the two steps. Currencies checks a list from the
 * request body before its numbers reach a query.
 */
#include "server/Wallets.h"

#include "connector/wire/ServerError.h"
#include "server/Catalogue.h"
#include "server/GameServer.h"

namespace Wallets {

CommerceWallet Read(Call& call, qint64 userId, qint32 currency)
{
    CommerceWallet wallet;
    wallet.userId = userId;
    wallet.applicationId = call.server.Settings().applicationId;
    wallet.currency = currency;
    Query query(call.db, "SELECT amount FROM wallets WHERE userId = ? AND currency = ?", userId, currency);
    wallet.amount = query.Next() ? query.Integer(0) : 0;
    return wallet;
}

QList<CommerceWallet> ReadAll(Call& call, qint64 userId)
{
    QList<CommerceWallet> wallets;
    for (qint32 currency : Catalogue::Wallets)
        wallets.append(Read(call, userId, currency));
    // The fixed currencies are in the list already, with or without a row, so they are skipped
    // here or they would appear twice.
    Query others(call.db, "SELECT currency FROM wallets WHERE userId = ? ORDER BY currency", userId);
    while (others.Next()) {
        const qint32 currency = qint32(others.Integer(0));
        if (std::ranges::find(Catalogue::Wallets, currency) == std::end(Catalogue::Wallets))
            wallets.append(Read(call, userId, currency));
    }
    return wallets;
}

QList<qint32> Currencies(Call& call, std::string_view member)
{
    constexpr qsizetype MostCurrencies = 50;
    const Json* given = json::Find(call.body, member);
    QList<qint32> currencies;
    // An absent or null member gives an empty list and no refusal.
    if (!given || json::IsNull(*given))
        return currencies;
    if (!json::IsArray(*given))
        throw Refusal(ServerError::INVALID_REQUEST, "The currencies are a list");
    json::ForEachElement(*given, [&](const Json& currency) {
        if (currencies.size() == MostCurrencies)
            throw Refusal(ServerError::INVALID_REQUEST, "At most 50 currencies are asked for at once");
        currencies.append(qint32(Bounds::Whole(&currency, "currency", 0, HighestCurrency)));
    });
    return currencies;
}

void Change(Call& call, qint64 userId, qint32 currency, qint64 delta)
{
    const qint64 amount = Read(call, userId, currency).amount;
    // The delta is bounded before it is added, so the sum cannot overflow: two values of at most
    // 10^12 stay far inside 64 bits.
    if (delta < -MostInAWallet || delta > MostInAWallet || amount + delta > MostInAWallet)
        throw Refusal(ServerError::INVALID_REQUEST, "The wallet cannot hold that much");
    if (amount + delta < 0)
        throw Refusal("overdraft", "The wallet holds too little");
    Query(call.db, "INSERT OR REPLACE INTO wallets (userId, currency, amount) VALUES (?, ?, ?)", userId, currency,
          amount + delta)
        .Run();
}

} // namespace Wallets
