/*
 * Serves the shop: buying, using up products, and reading balances, products and past purchases. A
 * purchase goes through Buy, which settles the price, records the purchase and then credits a
 * wallet, the inventory or both; using up goes through Consume, which takes from the inventory and
 * may pay a sell price. Both look the product up in the server's catalogue, so the client's
 * figures never set a price. The handlers build their answers after the change, from the database
 * state of the same call.
 */
#include "connector/wire/Encryption.h"
#include "connector/wire/ServerError.h"
#include "connector/wire/records/commerce/CommerceConsumeProductBatchResponse.h"
#include "connector/wire/records/commerce/CommerceDetails.h"
#include "connector/wire/records/commerce/ExchangeRate.h"
#include "connector/wire/records/commerce/GetMultipleBalancesResponse.h"
#include "connector/wire/records/commerce/Purchase2Response.h"
#include "connector/wire/records/commerce/WalletAndInventoryUpdateResponse.h"
#include "server/GameServer.h"
#include "server/Handlers.h"
#include "server/Receipts.h"
#include "server/Users.h"
#include "server/Wallets.h"

namespace {

constexpr qint64 MostAtOnce = 10000;
/// No product of the catalogue has a longer name.
constexpr qsizetype MostNameCharacters = 200;

// Turns a failed lookup into a refusal, so callers can use the result unchecked. The name may also
// be a store id, which is why callers go on with product.name for what they store.
const CommerceProduct& Product(Call& call, const QString& name)
{
    const CommerceProduct* product = call.server.Products().Find(name);
    if (!product)
        throw Refusal(ServerError::ENTITY_NOT_FOUND, "No product " + name);
    return *product;
}

// An absent, null or zero count means one.
qint64 Count(Call& call)
{
    const qint64 count = call.Whole("numberOfProducts", 0, MostAtOnce);
    return count == 0 ? 1 : count;
}

// Adds delta to what the player holds, or takes away when it is negative. Both limits are checked
// before the write, so a refusal leaves the row as it was. With 3 held, -3 stores a row with count
// 0, and -4 is refused.
void AddToInventory(Call& call, const QString& product, qint64 delta)
{
    Query held(call.db, "SELECT count FROM inventory WHERE userId = ? AND product = ?", call.userId, product);
    const qint64 count = (held.Next() ? held.Integer(0) : 0) + delta;
    if (count < 0)
        throw Refusal("overdraft", "Not that many of " + product + " are owned");
    // The game counts what it holds in 32 bits.
    if (count > std::numeric_limits<qint32>::max())
        throw Refusal(ServerError::INVALID_REQUEST, "No more of " + product + " can be held");
    Query(call.db, "INSERT OR REPLACE INTO inventory (userId, product, count) VALUES (?, ?, ?)", call.userId, product,
          count)
        .Run();
}

/// Whether the player holds the product or bought it before.
bool Owns(Call& call, const QString& product)
{
    // A row in inventory may stand at 0 once used up, hence the test on count. The purchases half
    // still finds a product that was bought and since consumed.
    Query held(
        call.db,
        "SELECT 1 FROM inventory WHERE userId = ? AND product = ? AND count > 0 UNION ALL SELECT 1 FROM purchases "
        "WHERE userId = ? AND product = ? LIMIT 1",
        call.userId, product, call.userId, product);
    return held.Next();
}

/// Buys `count` of the product at the catalogue's price, all or nothing. False when a store receipt had been
/// credited before, which changes nothing.
bool Buy(Call& call)
{
    // Only the name is taken from the product the client sends; price and contents come from the
    // catalogue.
    const CommerceProduct& product = Product(call, call.Member<CommerceProduct>("product").name);
    qint64 count = Count(call);
    // Of several prices, the first one is charged.
    const CommercePrice price = product.prices.isEmpty() ? CommercePrice{} : product.prices.first();
    if (price.currency == Catalogue::StoreCurrency) {
        const QString transactionId = call.Member<QString>("receiptTransactionId");
        // The receipt is verified against both the store id and the transaction id before that id
        // is used to look up or record anything.
        if (!Receipts::Verify(call.server.Secrets().sharedKey, call.Member<QString>("receipt"), product.foreignId,
                              transactionId))
            throw Refusal(ServerError::INVALID_RECEIPT, "");
        // The search is not limited to this player: a transaction credited to one account cannot
        // be credited to another. It comes before the ownership check, so a receipt sent again for
        // a one-time product returns false instead of being refused.
        Query seen(call.db, "SELECT 1 FROM purchases WHERE transactionId = ?", transactionId);
        if (seen.Next())
            return false;
        // One receipt pays for one product, whatever count the request asks for.
        count = 1;
        // A product sold once is sold once, whatever receipt comes for it again.
        if (product.IsOneTimePurchase() && Owns(call, product.name))
            throw Refusal(ServerError::INVALID_REQUEST, "That product is sold once, and is owned already");
        Query(call.db, "UPDATE users SET payer = 1 WHERE id = ?", call.userId).Run();
        Query(call.db, "INSERT INTO purchases (userId, product, transactionId, count, created) VALUES (?, ?, ?, ?, ?)",
              call.userId, product.name, transactionId, count, call.now)
            .Run();
    } else {
        // The charge comes before the purchase is recorded and anything is handed out. A price of
        // 20 for 3 pieces changes the wallet by -60; a free product leaves it alone.
        if (price.amount > 0)
            Wallets::Change(call, call.userId, price.currency, -price.amount * count);
        // No store transaction stands behind a purchase from the wallet, so its id is left null.
        Query(call.db, "INSERT INTO purchases (userId, product, transactionId, count, created) VALUES (?, ?, ?, ?, ?)",
              call.userId, product.name, nullptr, count, call.now)
            .Run();
    }
    // The contents are multiplied by the count as well: a pack of 50 bought twice credits 100.
    if (product.walletAmount)
        Wallets::Change(call, call.userId, product.walletAmount->currency, product.walletAmount->amount * count);
    // What is sold once is owned once bought, even when it pays into the wallet.
    if (product.IsOneTimePurchase() || (price.currency == Catalogue::StoreCurrency && !product.walletAmount))
        AddToInventory(call, product.name, count);
    return true;
}

// The wallets named in the request's "currencies", in that order, or all of the player's when it
// names none.
QList<CommerceWallet> AskedWallets(Call& call)
{
    const auto currencies = Wallets::Currencies(call, "currencies");
    if (currencies.isEmpty())
        return Wallets::ReadAll(call, call.userId);
    QList<CommerceWallet> wallets;
    for (qint32 currency : currencies)
        wallets.append(Wallets::Read(call, call.userId, currency));
    return wallets;
}

// The result of Buy is not looked at: a receipt credited before gets the same kind of answer as a
// new one, with the user and wallets as they now stand.
JsonValue Purchase2(Call& call)
{
    Buy(call);
    Purchase2Response response;
    response.user = std::make_shared<SessionUser>(Users::Own(call, call.userId));
    response.wallets = AskedWallets(call);
    return Answer(response);
}

JsonValue Purchase(Call& call)
{
    Buy(call);
    return Answer(Users::Own(call, call.userId));
}

QList<Item> Inventory(Call& call)
{
    return Users::Own(call, call.userId).inventory;
}

/// Uses up owned products; a product with a sell price in `currency` pays it out.
void Consume(Call& call, const QString& name, qint64 count, qint32 currency)
{
    const CommerceProduct& product = Product(call, name);
    // Guards the negation below: a negative count would add to the inventory instead of taking
    // from it.
    if (count <= 0 || count > MostAtOnce)
        throw Refusal(ServerError::INVALID_REQUEST, "No count to consume");
    // Taking comes first, so a player who holds too few is refused before any sell price is paid.
    AddToInventory(call, product.name, -count);
    // A currency without a sell price pays nothing, and the product is still used up. At a sell
    // price of 5, consuming 4 pays 20.
    for (const CommercePrice& sell : product.sellPrices)
        if (sell.currency == currency)
            Wallets::Change(call, call.userId, currency, sell.amount * count);
}

JsonValue ConsumeProduct(Call& call)
{
    Consume(call, call.Text("productName", MostNameCharacters),
            std::max<qint64>(1, call.Whole("numberOfProducts", 0, MostAtOnce)),
            qint32(call.Whole("currency", 0, Wallets::HighestCurrency)));
    WalletAndInventoryUpdateResponse response;
    response.newInventory = Inventory(call);
    response.newBalances = Wallets::ReadAll(call, call.userId);
    return Answer(response);
}

// Entries are handled in order, each seeing what the earlier ones left. A refusal from Consume
// only puts the name on the unsuccessful list, while a malformed entry or too long a list ends the
// whole call.
JsonValue ConsumeProductBatch(Call& call)
{
    const Json* requests = json::Find(call.body, "commerceRequests");
    if (!requests || !json::IsArray(*requests))
        throw Refusal(ServerError::INTERNAL_ERROR, "No products to consume");
    CommerceConsumeProductBatchResponse response;
    int seen = 0;
    json::ForEachElement(*requests, [&](const Json& request) {
        // Counted before the entry is handled: the 100th still goes through, the 101st is refused.
        if (++seen > 100)
            throw Refusal(ServerError::INTERNAL_ERROR, "Too many products at once");
        // An object without a name gets an empty one, which no product answers to, so it ends up
        // among the unsuccessful requests.
        const QString name = json::IsObject(request) && json::Find(request, "productName")
                                 ? JsonAs<QString>(*json::Find(request, "productName"))
                                 : QString();
        if (name.size() > MostNameCharacters)
            throw Refusal(ServerError::INVALID_REQUEST, "A product name is short");
        const qint64 count = Bounds::Whole(json::Find(request, "numberOfProducts"), "numberOfProducts", 0, MostAtOnce);
        const qint64 currency = Bounds::Whole(json::Find(request, "currency"), "currency", 0, Wallets::HighestCurrency);
        try {
            Consume(call, name, std::max<qint64>(1, count), qint32(currency));
        } catch (const Refusal&) {
            response.unsuccessfulCommerceRequests.append(name);
        }
    });
    response.newInventory = Inventory(call);
    response.newBalances = Wallets::ReadAll(call, call.userId);
    return Answer(response);
}

JsonValue ReadDetails(Call& call)
{
    CommerceDetails details;
    details.products = call.server.Products().Products();
    // The application id is filled into this call's own list; the server's catalogue stays
    // untouched.
    for (CommerceProduct& product : details.products)
        product.applicationId = call.server.Settings().applicationId;
    return Answer(details);
}

JsonValue GetBalance(Call& call)
{
    bool number = false;
    // The currency arrives as text here, unlike in ConsumeProduct. Text that is no number leaves
    // the flag false and is refused like an unknown currency.
    const qint32 currency = call.Text("currency", 12).toInt(&number);
    if (!number || currency < 0 || currency > Wallets::HighestCurrency)
        throw Refusal(ServerError::ENTITY_NOT_FOUND, "No such currency");
    return Answer(Wallets::Read(call, call.userId, currency));
}

JsonValue GetMultipleBalances(Call& call)
{
    GetMultipleBalancesResponse response;
    response.wallet = AskedWallets(call);
    return Answer(response);
}

JsonValue PurchaseHistory(Call& call)
{
    // The record has no setters: its members are written by name.
    JsonValue answer;
    json::SetObject(*answer);
    json::SetText(json::Member(*answer, "status"), "ok");
    // No advertising network brings players here.
    json::SetBool(json::Member(*answer, "organicUser"), true);
    Json& history = json::Member(*answer, "historicUserPurchases");
    json::SetArray(history);
    // Adds up the counts per product: bought as 2 and later as 3, it is listed once with 5.
    // Consuming does not lower the figure, as it leaves this table alone.
    Query purchases(call.db,
                    "SELECT product, SUM(count) FROM purchases WHERE userId = ? GROUP BY product ORDER BY product",
                    call.userId);
    while (purchases.Next()) {
        Json& entry = json::Append(history);
        json::SetObject(entry);
        json::SetText(json::Member(entry, "productName"), purchases.Text(0));
        json::SetInteger(json::Member(entry, "noOfProductPurchases"), purchases.Integer(1));
    }
    return answer;
}

JsonValue Unsupported(Call&)
{
    throw Refusal(ServerError::ENTITY_NOT_FOUND, "The catalogue has no bundles");
}

} // namespace

void AddCommerceHandlers(GameServer& server)
{
    server.Route("commerce/purchase2", Purchase2);
    server.Route("commerce/purchase", Purchase);
    server.Route("commerce/readDetails", ReadDetails);
    server.Route("commerce/getBalance", GetBalance);
    server.Route("commerce/getMultipleBalances", GetMultipleBalances);
    server.Route("commerce/consumeProduct", ConsumeProduct);
    server.Route("commerce/consumeProductBatch", ConsumeProductBatch);
    server.Route("commerce/consumeBundleProduct", Unsupported);
    server.Route("commerce/purchaseAndConsumeBundleProduct", Unsupported);
    // The rate is 1 whatever the request asks about.
    server.Route("commerce/exchangeRate", [](Call&) {
        ExchangeRate rate;
        rate.rate = 1;
        return Answer(rate);
    });
    // Accounts are never linked to a social network, so there is nothing to merge: the gems stand as they are.
    server.Route("commerce/syncWallets", [](Call& call) { return Answer(Wallets::Read(call, call.userId, 10)); });
    server.Route("crosspromo/purchaseHistory", PurchaseHistory);
}
