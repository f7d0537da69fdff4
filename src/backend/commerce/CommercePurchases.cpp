// The purchase, consumption and purchase-history operations of the commerce module.
#include "backend/Utils.h"
#include "backend/commerce/CommerceMethods.h"

#include <cmath>

using CorvaneApi::Utils;

// Send takes its Answer type from the request type. CommerceMethods::RequestConsumeBundleProduct
// chains on the result to update the local stores and list what the bundle gave.
auto CommerceRequests::ConsumeBundleProduct(const QString& productName) const -> Answer<RequestConsumeBundleProduct>
{
    RequestConsumeBundleProduct request;
    request.productName = productName;
    return Send(std::move(request));
}

// The currency travels here as a bare number, while purchases send it as decimal text. No amount
// is checked, so zero or negative counts go out as given.
auto CommerceRequests::ConsumeProduct(const QString& productName, qint32 numberOfProducts, qint32 currency) const
    -> Answer<RequestConsumeProduct>
{
    RequestConsumeProduct request;
    request.productName = productName;
    request.numberOfProducts = numberOfProducts;
    request.currency = currency;
    return Send(std::move(request));
}

// Queues the batch with a receiver of its own instead of going through Send. The receiver keeps a
// copy of the promise, and settling that copy settles the one returned here, so copies must share
// one state.
Promise<std::shared_ptr<CommerceConsumeProductBatchResponse>>
CommerceRequests::ConsumeProductBatch(const QList<RequestConsumeProduct>& requests) const
{
    RequestConsumeProductBatch request;
    request.commerceRequests = requests;
    const Promise<std::shared_ptr<CommerceConsumeProductBatchResponse>> promise;
    QueueExecutor()->QueueRequest(std::move(request), RequestReceiver<CommerceConsumeProductBatchResponse>(
                                                          [promise](auto response, std::shared_ptr<const Error> error) {
                                                              // The error decides the outcome. Only its message
                                                              // text goes into the rejection, and the response
                                                              // that came with it is dropped.
                                                              if (error)
                                                                  promise.Reject(Exception(error->Message));
                                                              else
                                                                  promise.Resolve(std::move(response));
                                                          }));
    return promise;
}

auto CommerceRequests::ExchangeRate(const QString& purchaseCurrencyCode) const -> Answer<RequestExchangeRate>
{
    RequestExchangeRate request;
    request.purchaseCurrency = purchaseCurrencyCode;
    return Send(std::move(request));
}

// Lists the currencies whose balances a purchase may change: those of the prices, then those the
// product pays out. A product priced 100 in currency 3 that holds a wallet of 50 in currency 5
// gives [3, 5]. A bundle with bundle data is read through its entries, and its own wallet data is
// then not looked at.
QList<qint32> CommerceMethods::GetAllCurrencyIdsFromProduct(const ProductData& product)
{
    QList<qint32> currencies;
    // A zero amount changes no balance and is left out. The contains test keeps each id once, in
    // the order first seen.
    const auto add = [&](const PriceData& price) {
        if (price.Amount() != 0 && !currencies.contains(qint32(price.CurrencyId())))
            currencies.append(qint32(price.CurrencyId()));
    };
    for (const PriceData& price : product.Prices())
        add(price);
    if (product.Type() == ProductType::Bundle && product.HasBundleData()) {
        // Entries that the commerce data doesn't know, or that hold no wallet, are passed over
        // silently. The search goes one level deep: a bundle inside the bundle adds only its own
        // wallet data.
        for (const BundleEntryData& entry : product.BundleData()->Entries())
            if (const auto found = _commerceData->GetProduct(entry.ProductName()); found && found->HasWalletData())
                add(*found->WalletData());
    } else if (product.HasWalletData()) {
        add(*product.WalletData());
    }
    // Taken out last, so that it covers prices and wallets alike. Real money has no balance to
    // bring up to date.
    currencies.removeAll(qint32(CorvaneConfig::CurrencyId::IAP));
    return currencies;
}

// Gives a null string when there is no catalogue or no offer for the product. Callers treat the
// key as optional and send the purchase anyway.
QString CommerceMethods::TryGetCampaignKey(const CommerceProduct& product)
{
    const auto catalogue = _commerceData->Get();
    if (!catalogue)
        return {};
    const auto offer = catalogue->GetOfferForProduct(product);
    return offer ? offer->CampaignKey() : QString();
}

// Rounding matters because 4.99 in single precision times 100 is just below 499, and truncation
// would give 498. On exact halves 0.125 becomes 12 and 0.375 becomes 38, under the default
// rounding mode that nearbyint follows. The result must fit a qint32, so a price has to stay below
// about 21 million.
qint32 CommerceMethods::PriceInHundredths(double price)
{
    // In single precision, as the stores' prices are, and to the even neighbour on a half.
    const float hundredths = float(price) * 100.0f;
    return qint32(std::nearbyint(hundredths));
}

// Fills the fields that the two purchase requests share, so R must have all the members named
// here. It also writes the campaign key back into the parameters, even when the key found is
// empty, which is why it takes them by non-const reference. Fields that belong to one request type
// are set by the caller afterwards.
template <class R>
R CommerceMethods::FillPurchase(RequestPurchaseProduct2Params& parameters)
{
    const CommerceProduct product = parameters.Product.ToCommerceProduct();
    parameters.CampaignKey = TryGetCampaignKey(product);
    R request;
    request.product = std::make_shared<CommerceProduct>(product);
    // The paying currency is sent as the decimal text of its enum value, so an id of 7 becomes
    // "7", while the list on the next line carries numbers.
    request.currency = QString::number(int(parameters.CurrencyId));
    request.currencies = GetAllCurrencyIdsFromProduct(parameters.Product);
    request.numberOfProducts = parameters.AmountToPurchase;
    request.receipt = parameters.Receipt;
    request.receiptTransactionId = parameters.TransactionId;
    request.purchasePrice = PriceInHundredths(parameters.PurchasePrice);
    request.purchaseCurrency = parameters.PurchaseCurrency;
    request.campaignKey = parameters.CampaignKey;
    request.level = parameters.Level;
    if (parameters.TrackVars)
        request.TrackVars(*parameters.TrackVars);
    return request;
}

// Shared by the consume calls and the bundle purchases, whose responses all convert to this type.
// Balances are applied on every call, but the inventory depends on its flag, because an empty list
// alone can't tell "nothing left" from "not sent".
void CommerceMethods::ApplyUpdate(const WalletAndInventoryUpdateResponse& answer)
{
    TryUpdateAllLocalWalletData(answer.newBalances);
    // An answer without an inventory leaves the stored one; an empty one means that nothing is left.
    if (answer.hasNewInventory)
        TryUpdateLocalInventoryData(answer.newInventory);
}

// Keeps the order of the answer and merges nothing: a product awarded twice gives two items, each
// with its own count.
QList<AwardedItemData> CommerceMethods::Awarded(const CommerceConsumeBundleResponse& answer)
{
    QList<AwardedItemData> items;
    for (const ItemWithProduct& item : answer.awardedProducts)
        items.append(AwardedItemData(item));
    return items;
}

// Takes the parameters by value because FillPurchase changes them. The promise resolves to the
// product as the caller passed it, not to anything read from the answer.
Promise<ProductData> CommerceMethods::RequestPurchaseProduct2(RequestPurchaseProduct2Params parameters,
                                                              bool updateAllLocalWallets)
{
    RequestPurchase2 request = FillPurchase<RequestPurchase2>(parameters);
    request.subscriptionShouldOverwriteUserId = parameters.SubscriptionShouldOverwriteUserId;
    request.currencyMultiplier = parameters.CurrencyMultiplier;
    // Copied out for the callback, which runs when the answer arrives and the parameters of this
    // call are gone.
    const ProductData bought = parameters.Product;
    return Requests->Purchase2(std::move(request))
        .Then(this, [this, bought, updateAllLocalWallets](const std::shared_ptr<Purchase2Response>& answer) {
            // With the flag off the caller keeps its local balances as they are, but an inventory
            // in the answer is still stored.
            if (updateAllLocalWallets)
                TryUpdateAllLocalWalletData(answer->wallets);
            // The user part may be absent, so it is tested before its inventory flag is read.
            if (answer->user && answer->user->hasInventory)
                TryUpdateLocalInventoryData(answer->user->inventory);
            // Raised after the stores are updated, so that listeners reading balances or items see
            // the state after the purchase.
            OnProduct2Purchased.Raise(bought);
            return bought;
        });
}

// The short form, without receipt, price, level or campaign key, which keep the request's
// defaults. The currency text is sent as given, and the wallets are updated on every answer.
Promise<ProductData> CommerceMethods::RequestPurchaseProduct2(const ProductData& product, const QString& currency,
                                                              int numberOfProducts)
{
    RequestPurchase2 request;
    request.product = std::make_shared<CommerceProduct>(product.ToCommerceProduct());
    request.currency = currency;
    request.currencies = GetAllCurrencyIdsFromProduct(product);
    request.numberOfProducts = numberOfProducts;
    return Requests->Purchase2(std::move(request))
        .Then(this, [this, product](const std::shared_ptr<Purchase2Response>& answer) {
            TryUpdateAllLocalWalletData(answer->wallets);
            if (answer->user && answer->user->hasInventory)
                TryUpdateLocalInventoryData(answer->user->inventory);
            OnProduct2Purchased.Raise(product);
            return product;
        });
}

// Buys and opens a bundle in one request. Unlike RequestPurchaseProduct2 it raises no
// OnProduct2Purchased, so the awarded items reach the caller through the promise alone.
Promise<QList<AwardedItemData>>
CommerceMethods::RequestPurchaseAndConsumeBundleProduct(RequestPurchaseProduct2Params parameters)
{
    // The leading :: is needed: inside the class the plain name finds this method and not the
    // request type.
    auto request = FillPurchase<::RequestPurchaseAndConsumeBundleProduct>(parameters);
    request.productBlacklist = parameters.ProductBlacklist;
    return Requests->PurchaseAndConsumeBundleProduct(std::move(request))
        .Then(this, [this](const std::shared_ptr<CommerceConsumeBundleResponse>& answer) {
            ApplyUpdate(*answer);
            return Awarded(*answer);
        });
}

// Sends neither an amount nor a blacklist, which stay at the request's defaults. The answer is
// handled as in the longer form.
Promise<QList<AwardedItemData>> CommerceMethods::RequestPurchaseAndConsumeBundleProduct(const ProductData& product,
                                                                                        const QString& currency)
{
    ::RequestPurchaseAndConsumeBundleProduct request;
    request.product = std::make_shared<CommerceProduct>(product.ToCommerceProduct());
    request.currency = currency;
    request.currencies = GetAllCurrencyIdsFromProduct(product);
    return Requests->PurchaseAndConsumeBundleProduct(std::move(request))
        .Then(this, [this](const std::shared_ptr<CommerceConsumeBundleResponse>& answer) {
            ApplyUpdate(*answer);
            return Awarded(*answer);
        });
}

Promise<QList<AwardedItemData>> CommerceMethods::RequestConsumeBundleProduct(const ProductData& product)
{
    return Requests->ConsumeBundleProduct(product.Name())
        .Then(this, [this](const std::shared_ptr<CommerceConsumeBundleResponse>& answer) {
            ApplyUpdate(*answer);
            return Awarded(*answer);
        });
}

// Resolves to the product that was passed in. The effect of the consumption is found in the local
// wallets and inventory, which are updated first.
Promise<ProductData> CommerceMethods::RequestConsumeProduct(const ProductData& product, int numberOfProducts,
                                                            int currency)
{
    return Requests->ConsumeProduct(product.Name(), numberOfProducts, currency)
        .Then(this, [this, product](const std::shared_ptr<WalletAndInventoryUpdateResponse>& answer) {
            ApplyUpdate(*answer);
            return product;
        });
}

// Sends all entries in one request and gives one result for each, in the order of the input.
Promise<QList<ConsumeProductResult>>
CommerceMethods::RequestConsumeProductBatch(const QList<ConsumeProductParams>& productsToConsume)
{
    QList<::RequestConsumeProduct> requests;
    for (const ConsumeProductParams& entry : productsToConsume) {
        ::RequestConsumeProduct request;
        request.productName = entry.Product.Name();
        request.numberOfProducts = entry.Amount;
        request.currency = entry.CurrencyId;
        requests.append(request);
    }
    return Requests->ConsumeProductBatch(requests).Then(
        this, [this, productsToConsume](const std::shared_ptr<CommerceConsumeProductBatchResponse>& answer) {
            // Applied even if some entries failed, because the balances and inventory in the
            // answer are for the batch as a whole.
            ApplyUpdate(*answer);
            QList<ConsumeProductResult> results;
            // Success is judged by product name, so entries for the same product share one
            // verdict. For A, B, A with A reported as unsuccessful, the results are false, true,
            // false.
            for (const ConsumeProductParams& entry : productsToConsume)
                results.append({entry.Product, !answer->unsuccessfulCommerceRequests.contains(entry.Product.Name())});
            return results;
        });
}

// Runs two requests in sequence: the purchase with its receipt, then a fetch of the balances. The
// price is sent as given, without PriceInHundredths, so the caller must already have it in the
// unit that the request expects.
Promise<CommerceProduct> CommerceMethods::RequestVerifyPurchase(const CommerceProduct& product, const QString& receipt,
                                                                const QString& receiptTransactionId, int price,
                                                                const QString& purchaseCurrency, int level,
                                                                CorvaneConfig::CurrencyId currencyId,
                                                                bool overrideSubscriptionAccount)
{
    RequestPurchase request;
    request.receiptTransactionId = receiptTransactionId;
    request.purchaseCurrency = purchaseCurrency;
    request.product = std::make_shared<CommerceProduct>(product);
    // The caller's currency: the store's own is IAP, which callers pass.
    request.currency = QString::number(int(currencyId));
    request.purchasePrice = price;
    request.level = level;
    request.receipt = receipt;
    request.campaignKey = TryGetCampaignKey(product);
    request.subscriptionShouldOverwriteUserId = overrideSubscriptionAccount;
    // Collected before the purchase is sent and held by the callback, so a wallet added while the
    // request is under way is not refreshed by this call.
    QList<qint32> currencies;
    for (const auto& wallet : _walletDatas)
        currencies.append(qint32(wallet->GetCurrencyId()));
    // The user in the purchase answer is ignored. Returning the balance request's promise makes
    // the next step wait for that answer.
    return Requests->Purchase(std::move(request))
        .Then(this, [this, currencies](
                        const std::shared_ptr<SessionUser>&) { return Requests->GetMultipleBalances(currencies); })
        .Then(this, [this, product](const std::shared_ptr<GetMultipleBalancesResponse>& answer) {
            // Without balances the local wallets stay as they were, and the purchase still counts
            // as verified.
            if (answer)
                TryUpdateAllLocalWalletData(answer->wallet);
            return product;
        });
}

Promise<std::shared_ptr<ExchangeRate>> CommerceMethods::RequestGetExchangeRate(const QString& purchaseCurrencyCode)
{
    return Requests->ExchangeRate(purchaseCurrencyCode);
}

// Checks for the store before anything is sent, since the callback below uses it without a test of
// its own.
Promise<std::shared_ptr<PurchaseHistoryData>> CommerceMethods::RequestGetPurchaseHistory()
{
    if (!_purchaseHistoryData)
        return Promise<std::shared_ptr<::PurchaseHistoryData>>::Rejected(
            Exception("No purchase-history store is configured"));
    return Requests->PurchaseHistory()
        .Then(this,
              [this](const std::shared_ptr<PurchaseHistory>& answer) {
                  // The caller gets the stored history and not the raw answer. If the answer has
                  // no purchases, the result therefore still lists those kept from before.
                  _purchaseHistoryData->Set(*answer);
                  return _purchaseHistoryData->Get();
              })
        .Catch(this, [](const std::exception& failure) { Utils::LogError(Tag, QString::fromUtf8(failure.what())); });
}
