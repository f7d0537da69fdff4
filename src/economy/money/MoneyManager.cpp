/*
 * Looks up wallets and products in the commerce backend and runs purchases against it.
 * PurchaseProduct moves the local wallet, sends the request, and rereads the balances before it
 * reports success; a refusal normally reverses the local move and then rereads as well.
 * PurchaseProductWithVerify attaches the store receipt and leaves the wallets to the reread. The
 * wallets may change while a request is under way, so a reversal adds the opposite amount instead
 * of restoring a remembered balance.
 */
#include "economy/money/MoneyManager.h"

#include "analytics/AnalyticsInterface.h"
#include "backend/Corvane.h"
#include "backend/commerce/CommerceMethods.h"
#include "economy/rewards/RewardManager.h"
#include "engine/core/Log.h"
#include "foundation/ui/widgets/SpinnerCanvasScript.h"
#include "playerstate/userstate/UserStateUtil.h"

using BusySpinner::HideSpinner;
using BusySpinner::ShowSpinner;
using CurrencyId = CorvaneConfig::CurrencyId;

namespace {

// The outer layer of a store receipt. Payload is a string that itself holds JSON, so it needs a
// second parse, into ReceiptPayload.
struct ReceiptRecord {
    QString Payload;
    void Members(JsonMembers& member) { member("Payload", Payload); }
};

// The member `json` stays a string and is passed on unparsed, together with the signature that
// came with it.
struct ReceiptPayload {
    QString json;
    QString signature;
    void Members(JsonMembers& member)
    {
        member("json", json);
        member("signature", signature);
    }
};

// The JSON keys differ from the field names here; the keys are what the backend gets to read, so
// renaming a field is harmless and renaming a key is not.
struct VerificationRecord {
    QString SignedData;
    QString Signature;
    void Members(JsonMembers& member)
    {
        member("SKPaymentTransactionReceiptSignedData", SignedData);
        member("SKPaymentTransactionReceiptSignature", Signature);
    }
};

/// The store's receipt and price; the currency code only for a purchase the store itself made.
void FillFromStore(RequestPurchaseProduct2Params& request, const std::optional<StoreProduct>& nimbraProduct,
                   bool withCurrency)
{
    // Without a store product the receipt, transaction and price fields keep their defaults.
    if (!nimbraProduct)
        return;
    request.Receipt = MoneyManager::GetVerificationString(nimbraProduct->receipt);
    request.TransactionId = nimbraProduct->transactionId;
    request.PurchasePrice = nimbraProduct->localizedPrice;
    if (withCurrency)
        request.PurchaseCurrency = nimbraProduct->isoCurrencyCode;
}

} // namespace

CommerceMethods* MoneyManager::Commerce()
{
    // With no backend this returns null, and every caller has to check for it: the wallet getters
    // then return null, the product list is empty and purchases end in their error branch.
    Corvane* backend = Corvane::Existing();
    return backend ? backend->Get<CommerceMethods>() : nullptr;
}

std::shared_ptr<WalletPersistedData> MoneyManager::CoinWalletData() const
{
    CommerceMethods* commerce = Commerce();
    return commerce ? commerce->GetPersistedWalletData(CurrencyId::Coin) : nullptr;
}

std::shared_ptr<WalletPersistedData> MoneyManager::DiamondWalletData() const
{
    CommerceMethods* commerce = Commerce();
    return commerce ? commerce->GetPersistedWalletData(CurrencyId::Gem) : nullptr;
}

std::shared_ptr<WalletPersistedData> MoneyManager::DustWalletData() const
{
    CommerceMethods* commerce = Commerce();
    return commerce ? commerce->GetPersistedWalletData(CurrencyId::CustomCurrency1) : nullptr;
}

QList<ProductData> MoneyManager::GetProducts() const
{
    CommerceMethods* commerce = Commerce();
    return commerce ? commerce->CommerceData().GetProducts() : QList<ProductData>();
}

std::optional<ProductData> MoneyManager::FindProduct(const QString& productName) const
{
    CommerceMethods* commerce = Commerce();
    return commerce ? commerce->CommerceData().GetProduct(productName) : std::nullopt;
}

std::shared_ptr<WalletPersistedData> MoneyManager::GetWalletByCurrencyID(CurrencyId id) const
{
    // All three wallets are fetched before the loop starts. One that is missing is skipped, and a
    // currency none of them holds gives null.
    for (const auto& wallet : {DiamondWalletData(), CoinWalletData(), DustWalletData()})
        if (wallet && wallet->GetCurrencyId() == id)
            return wallet;
    return nullptr;
}

void MoneyManager::AddCurrency(CurrencyId currency, qint64 amount)
{
    std::shared_ptr<WalletPersistedData> wallet;
    if (currency == CurrencyId::Coin)
        wallet = CoinWalletData();
    else if (currency == CurrencyId::CustomCurrency1)
        wallet = DustWalletData();
    else if (currency == CurrencyId::Gem)
        wallet = DiamondWalletData();
    // A currency other than these three, or a wallet that is not there, leaves the pointer null
    // and the call changes nothing.
    if (wallet)
        wallet->AddAmount(amount);
}

void MoneyManager::UpdateUiOnWalletUpdate()
{
    // Only wallets that exist at the time of the call are subscribed to, each on its own, so
    // changes to two of them raise the event twice.
    for (const auto& wallet : {CoinWalletData(), DiamondWalletData(), DustWalletData()})
        if (wallet)
            wallet->OnUpdated.SubscribeOnce(this, [] {
                if (RewardManager* rewards = RewardManager::Instance())
                    rewards->RewardUiUpdated.Raise(RewardLocation::None, nullptr);
            });
}

QString MoneyManager::GetVerificationString(const QString& originalJson)
{
    // Parses in two steps, and a failure in either gives an empty string. For example,
    // {"Payload":"{\"json\":\"A\",\"signature\":\"B\"}"} first yields the inner text, then A and
    // B, which are written under the two long keys and encoded as Base64.
    const auto record = TryFromJson<ReceiptRecord>(originalJson.toUtf8());
    const auto payload = record ? TryFromJson<ReceiptPayload>(record->Payload.toUtf8()) : std::nullopt;
    if (!payload)
        return {};
    return QString::fromLatin1(ToJson(VerificationRecord{payload->json, payload->signature}).toBase64());
}

QList<qint64> MoneyManager::Balances() const
{
    QList<qint64> balances;
    // A missing wallet counts as 0 instead of being left out, so the list keeps its three places
    // and two lists can be compared place by place.
    for (const auto& wallet : {DiamondWalletData(), CoinWalletData(), DustWalletData()})
        balances.append(wallet ? wallet->GetAmount() : 0);
    return balances;
}

// The returned promise resolves whether the read succeeds or fails, so work chained to it, such as
// a purchase's callback, runs in both cases.
Promise<> MoneyManager::RereadBalances(bool refused)
{
    CommerceMethods* commerce = Commerce();
    MoneyManager* money = Existing();
    if (!commerce || !money)
        return Promise<>::Resolved();
    // Taken before the request goes out and after any local change by the caller. If a spend of 50
    // has already brought 200 down to 150, an answer of 150 raises nothing, while 120 raises the
    // event.
    const QList<qint64> before = money->Balances();
    const auto tell = [refused, before] {
        // The manager is looked up again because it may be gone by the time the answer arrives;
        // these handlers are not tied to its lifetime.
        if (MoneyManager* money = Existing(); money && (refused || money->Balances() != before))
            money->BalancesCorrected.Raise();
    };
    Promise<> done;
    commerce->RequestGetAllBalancesBatch()
        .Then(Owner::Process(),
              [done, tell](const QList<std::shared_ptr<WalletData>>&) {
                  tell();
                  done.Resolve();
              })
        .Catch(Owner::Process(), [done, tell](const std::exception& error) {
            Log::Error("ERROR - MoneyManager - the balances could not be read: " + QString::fromUtf8(error.what()));
            // A failed read corrects nothing by itself, but after a refusal the counters must
            // still show the amount that was put back.
            tell();
            done.Resolve();
        });
    return done;
}

void MoneyManager::PurchaseProductError(const std::exception& error)
{
    HideSpinner();
    Log::Error("ERROR - MoneyManager - " + QString::fromUtf8(error.what()));
}

void MoneyManager::PurchaseProduct(bool spending, const std::optional<ProductData>& product, CallbackDelegate callback,
                                   CallbackDelegate errorCallback, int amountToPurchase, bool showSpinner,
                                   const QString& fromLocation, const QString& linkID,
                                   QQuickItem* purchasedFromTransform, const std::optional<StoreProduct>& nimbraProduct)
{
    CommerceMethods* commerce = Commerce();
    // Checked before the spinner, the analytics and the wallet change, so this early return has
    // nothing to undo. The error callback gets an empty product ID.
    if (!product || !commerce) {
        Log::Error("ERROR - MoneyManager - no such product in the catalogue; nothing was bought");
        if (errorCallback)
            errorCallback(QString(), purchasedFromTransform);
        return;
    }
    if (showSpinner)
        ShowSpinner();
    if (spending)
        AnalyticsInterface::OnStartSpendCurrency(&*product, amountToPurchase, fromLocation, linkID);
    else
        AnalyticsInterface::OnStartGiveCurrency(&*product, amountToPurchase, fromLocation, linkID);

    RequestPurchaseProduct2Params request;
    request.Product = *product;
    request.AmountToPurchase = amountToPurchase;
    // Only the first price counts, both for the request's currency and for the local change below.
    // A product without prices can still be given.
    const bool priced = !product->Prices().isEmpty();
    if (priced)
        request.CurrencyId = product->Prices().first().CurrencyId();
    FillFromStore(request, nimbraProduct, false);

    // The wallet moves now, so the screens need not wait for the server.
    std::optional<std::pair<CurrencyId, qint64>> change;
    // Spending 3 of a product priced at 50 makes the change -150; giving 2 of one that holds 100
    // makes it +200. The cast comes before the multiplication so that the product is worked out in
    // 64 bits. An unpriced spend, or a give without wallet data, has no local change.
    if (spending && priced)
        change = {request.CurrencyId, -qint64(amountToPurchase) * product->Prices().first().Amount()};
    else if (!spending && product->WalletData())
        change = {product->WalletData()->CurrencyId(), qint64(amountToPurchase) * product->WalletData()->Amount()};
    if (change)
        if (const auto wallet = GetWalletByCurrencyID(change->first))
            wallet->AddAmount(change->second);

    // `product` is the caller's reference and may be gone when the answer arrives, so the handlers
    // capture this copy. The screen item is held in a QPointer for the same reason: if it is
    // destroyed meanwhile, the callback gets null.
    const ProductData bought = *product;
    commerce->RequestPurchaseProduct2(request, false)
        .Then(this,
              [bought, callback, showSpinner, spending, amountToPurchase, request, fromLocation, linkID,
               purchasedFromTransform = QPointer<QQuickItem>(purchasedFromTransform)](const ProductData&) {
                  Log::Info("Purchase Complete!");
                  // Paid is paid: the re-read only corrects the local balances, and its failure is only logged.
                  RereadBalances().Then(Owner::Process(), [bought, callback, showSpinner, spending, amountToPurchase,
                                                           request, fromLocation, linkID, purchasedFromTransform] {
                      // The spinner stays up until the reread has ended, so the callback runs
                      // after any correction of the wallets.
                      if (showSpinner)
                          HideSpinner();
                      if (callback)
                          callback(bought.ForeignId(), purchasedFromTransform.data());
                      AnalyticsInterface::OnSpendCurrencyComplete(spending, bought, amountToPurchase, &request,
                                                                  fromLocation, linkID);
                  });
              })
        .Catch(this,
               [this, bought, spending, change, errorCallback,
                purchasedFromTransform = QPointer<QQuickItem>(purchasedFromTransform)](const std::exception& error) {
                   if (errorCallback)
                       errorCallback(bought.ForeignId(), purchasedFromTransform.data());
                   // A spend the server refused for want of money was never taken there; the read sets the wallet.
                   const bool overdraft = QString::fromUtf8(error.what()).contains("overdraft");
                   // Adds the opposite of what was applied: a change of -150 is reversed with
                   // +150, a give of +200 with -200.
                   if (change && !(spending && overdraft))
                       if (const auto wallet = GetWalletByCurrencyID(change->first))
                           wallet->AddAmount(-change->second);
                   // Has to follow the reversal, because the reread takes its snapshot for
                   // comparison as it starts. Passing true tells the counters even if the server's
                   // numbers match that snapshot.
                   RereadBalances(true);
                   PurchaseProductError(error);
               });
}

void MoneyManager::PurchaseProductWithVerify(const std::optional<ProductData>& product, CallbackDelegate callback,
                                             int amountToPurchase, bool showSpinner, const QString& location,
                                             QQuickItem* purchasedFromTransform,
                                             const std::optional<StoreProduct>& nimbraProduct,
                                             CallbackDelegate errorCallback)
{
    CommerceMethods* commerce = Commerce();
    // A price is required here, unlike in PurchaseProduct, because the request's currency is read
    // from the first one without a further check.
    if (!product || !commerce || product->Prices().isEmpty()) {
        Log::Error("ERROR - MoneyManager - no such store product in the catalogue; nothing was bought");
        if (showSpinner)
            HideSpinner();
        if (errorCallback)
            errorCallback(QString(), purchasedFromTransform);
        return;
    }
    if (showSpinner)
        ShowSpinner();
    AnalyticsInterface::OnStartPurchase(*product, amountToPurchase, location);

    RequestPurchaseProduct2Params request;
    request.Product = *product;
    request.CurrencyId = product->Prices().first().CurrencyId();
    request.AmountToPurchase = amountToPurchase;
    // Passing true also sends the store's currency code, which PurchaseProduct leaves out.
    FillFromStore(request, nimbraProduct, true);
    const ProductData bought = *product;
    const auto from = QPointer<QQuickItem>(purchasedFromTransform);
    commerce->RequestPurchaseProduct2(request, true)
        .Then(this,
              [bought, callback, showSpinner, amountToPurchase, request, location, from](const ProductData&) {
                  // No wallet was moved beforehand, so this reread is what brings the credited
                  // amount to the device; the callback waits for it.
                  RereadBalances().Then(
                      Owner::Process(), [bought, callback, showSpinner, amountToPurchase, request, location, from] {
                          if (showSpinner)
                              HideSpinner();
                          if (callback)
                              callback(bought.ForeignId(), from.data());
                          AnalyticsInterface::OnPurchaseComplete(bought, amountToPurchase, &request, location);
                          // Keeps a running total of gems bought, for gem products only: 2 of a
                          // product holding 500 add 1000. The total is saved right after it
                          // changes.
                          if (bought.WalletData() && bought.WalletData()->CurrencyId() == CurrencyId::Gem) {
                              const auto data = UserStateUtil::Data();
                              data->GemsPurchased += int(bought.WalletData()->Amount() * amountToPurchase);
                              UserStateUtil::WriteToDiskAndServer(data);
                          }
                      });
              })
        .Catch(this, [bought, errorCallback, from](const std::exception& error) {
            if (errorCallback)
                errorCallback(bought.ForeignId(), from.data());
            PurchaseProductError(error);
        });
}
