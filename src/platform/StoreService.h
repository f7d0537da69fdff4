#pragma once

#include "engine/core/Json.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

/// A product as the platform store sells it, and after a purchase with its receipt.
struct StoreProduct {
    /// The id the game knows the product by, which is the backend product's foreign id.
    QString definitionId;
    QString storeSpecificId;
    bool availableToPurchase = true;
    /// The store's receipt record: {"Store", "TransactionID", "Payload"}, where "Payload" holds the platform's
    /// {"json", "signature"} as JSON text. Empty before a purchase.
    QString receipt;
    QString transactionId;
    QString localizedPriceString;
    double localizedPrice = 0;
    QString isoCurrencyCode;

    void Members(JsonMembers& member)
    {
        member("definitionId", definitionId);
        member("storeSpecificId", storeSpecificId);
        member("availableToPurchase", availableToPurchase);
        member("receipt", receipt);
        member("transactionId", transactionId);
        member("localizedPriceString", localizedPriceString);
        member("localizedPrice", localizedPrice);
        member("isoCurrencyCode", isoCurrencyCode);
    }
};

/// What the store tells the game; always on the main thread.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitializeFailed(const QString& reason) = 0;
    /// A paid purchase, new or delivered again because it was never confirmed. True confirms it at once; false keeps
    /// it pending until ConfirmPendingPurchase.
    virtual bool ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, const QString& reason) = 0;
    virtual void OnInitialized() = 0;
};

/// The platform's in-app purchase service.
class StoreService {
public:
    virtual ~StoreService() = default;
    /// Answers the listener once, on a later frame; then delivers every purchase still unconfirmed.
    virtual void Initialize(StoreListener* listener, const QList<StoreProduct>& catalogue) = 0;
    virtual bool IsInitialized() const = 0;
    /// The product of that definition id; none before initialisation.
    virtual std::optional<StoreProduct> GetProduct(const QString& definitionId) const = 0;
    /// Opens the store's dialog; the outcome reaches the listener.
    virtual void InitiatePurchase(const QString& definitionId) = 0;
    /// Forgets a purchase the game has applied, so it is not delivered again.
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
};

/// The desktop's store: it sells the catalogue at its listed prices without charging anyone, and signs each receipt
/// as our server checks store receipts (HMAC-SHA-256 under the shared key). Unconfirmed purchases are kept in a file
/// and delivered again at the next start.
class TestStore : public StoreService {
public:
    /// How the store's dialog ends.
    enum class Outcome { Pay, Cancel };

    TestStore(QByteArray sharedKey, QString pendingFile);

    void Initialize(StoreListener* listener, const QList<StoreProduct>& catalogue) override;
    bool IsInitialized() const override { return _initialized; }
    std::optional<StoreProduct> GetProduct(const QString& definitionId) const override;
    void InitiatePurchase(const QString& definitionId) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;

    /// Decides each dialog; paying when unset.
    std::function<Outcome(const StoreProduct&)> decide;
    /// The purchases delivered and not yet confirmed.
    QList<StoreProduct> Pending() const { return _pending; }

    /// The receipt record of one purchase, signed with the key.
    static QString MakeReceipt(const QByteArray& sharedKey, const QString& productId, const QString& transactionId);

private:
    void Deliver(const StoreProduct& product);
    bool SavePending() const;

    QByteArray _sharedKey;
    QString _pendingFile;
    StoreListener* _listener = nullptr;
    QList<StoreProduct> _catalogue;
    QList<StoreProduct> _pending;
    bool _initialized = false;
    QObject _owner;
};
