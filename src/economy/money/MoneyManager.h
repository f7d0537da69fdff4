#pragma once

#include "backend/commerce/CommerceData.h"
#include "backend/commerce/WalletPersistedData.h"
#include "engine/core/Event.h"
#include "engine/scene/Singleton.h"
#include "platform/StoreService.h"

#include <functional>
#include <optional>

class CommerceMethods;
class QQuickItem;

/// The player's three wallets (tickets, gems, crafting dust) and the backend products that move them. A spend or a
/// give changes the local wallet at once, the purchase goes to the backend, and the balances are read again when
/// it is answered; a refused purchase takes its change back.
class MoneyManager : public Singleton<MoneyManager> {
    Q_OBJECT

public:
    /// The product's foreign id and the screen object the purchase came from.
    using CallbackDelegate = std::function<void(const QString& productID, QQuickItem* purchasedFromTransform)>;

    /// The product whose gem price the shop weighs against the gem balance.
    static inline const QString SWAP_TILES_PRODUCT_ID = "swap_tiles_level_4";

    static MoneyManager* getInstance() { return Instance(); }

    std::shared_ptr<WalletPersistedData> CoinWalletData() const;
    std::shared_ptr<WalletPersistedData> DiamondWalletData() const;
    std::shared_ptr<WalletPersistedData> DustWalletData() const;

    QList<ProductData> GetProducts() const;
    /// By product name or store product id.
    std::optional<ProductData> FindProduct(const QString& productName) const;

    /// A spend or give product, `amountToPurchase` times. A product the catalogue lacks is logged and sends nothing;
    /// the error callback hears of it.
    void PurchaseProduct(bool spending, const std::optional<ProductData>& product, CallbackDelegate callback,
                         CallbackDelegate errorCallback, int amountToPurchase, bool showSpinner,
                         const QString& fromLocation, const QString& linkID, QQuickItem* purchasedFromTransform,
                         const std::optional<StoreProduct>& nimbraProduct);
    /// A store purchase: the backend checks the receipt and credits the wallets. `errorCallback` hears of a refusal.
    void PurchaseProductWithVerify(const std::optional<ProductData>& product, CallbackDelegate callback,
                                   int amountToPurchase, bool showSpinner, const QString& location,
                                   QQuickItem* purchasedFromTransform, const std::optional<StoreProduct>& nimbraProduct,
                                   CallbackDelegate errorCallback = {});

    /// Only the local balance.
    void AddCurrency(CorvaneConfig::CurrencyId currency, qint64 amount);
    /// The gem, ticket or dust wallet of that currency, tried in that order.
    std::shared_ptr<WalletPersistedData> GetWalletByCurrencyID(CorvaneConfig::CurrencyId id) const;
    /// Refreshes the counters once after the next change of each wallet.
    void UpdateUiOnWalletUpdate();

    /// What the backend checks of a store receipt: Base64 of {"SKPaymentTransactionReceiptSignedData",
    /// "SKPaymentTransactionReceiptSignature"} taken from the receipt's payload. Empty for an unreadable receipt.
    static QString GetVerificationString(const QString& originalJson);

    /// Raised when the server's balances replaced what the device had counted: a refused purchase, or a re-read
    /// that found another device's spending or giving. Counters show them at once.
    Event<> BalancesCorrected;

private:
    static CommerceMethods* Commerce();
    static void PurchaseProductError(const std::exception& error);
    /// Reads every balance again; a failed read is logged, and the next answered read corrects the wallets. After a
    /// refusal, or when the server's balances differ from the device's, the counters are told.
    static Promise<> RereadBalances(bool refused = false);
    /// The three balances, in a fixed order.
    QList<qint64> Balances() const;
};
