/*
 * Holds the records passed in and out of purchase and consume calls, and the saved purchase
 * history. The parameter structs are filled by the caller and copied into requests, and the result
 * and award records are built from the answers. The history is copied from the wire records into
 * types of its own, which PurchaseHistoryPersistedData saves and reads back.
 */
#pragma once

#include "backend/PersistedData.h"
#include "backend/commerce/CommerceData.h"
#include "connector/wire/TrackVars.h"
#include "connector/wire/records/commerce/ItemWithProduct.h"
#include "connector/wire/records/commerce/PurchaseHistory.h"

#include <optional>

/// What one purchase is: the product, how it is paid, and the platform store's receipt for real money.
struct RequestPurchaseProduct2Params {
    ProductData Product;
    CorvaneConfig::CurrencyId CurrencyId = CorvaneConfig::CurrencyId::IAP;
    QString Receipt;
    QString TransactionId;
    QString PurchaseCurrency;
    // In whole currency units. FillPurchase turns it into hundredths, so 4.99 is sent as 499.
    double PurchasePrice = 0;
    QString PurchaseIntent;
    /// Replaced by the catalogue's key for the product.
    QString CampaignKey;
    qint32 AmountToPurchase = 1;
    // Copied by RequestPurchaseProduct2; the bundle purchase doesn't pass it on.
    float CurrencyMultiplier = 1;
    bool SubscriptionShouldOverwriteUserId = false;
    qint32 Level = 0;
    // Used by the bundle purchase, which copies it into its request.
    QList<QString> ProductBlacklist;
    // When empty, the request's TrackVars call is skipped. The :: names the type, because the
    // member has the same name.
    std::optional<::TrackVars> TrackVars;
};

struct ConsumeProductParams {
    ProductData Product;
    qint32 Amount = 0;
    qint32 CurrencyId = 0;
};

// Carries the product of the matching ConsumeProductParams, so a caller can pair the two by
// position or by product.
struct ConsumeProductResult {
    ProductData Product;
    bool Success = false;
};

/// One product a bundle gave, and how many.
class AwardedItemData {
public:
    AwardedItemData() = default;
    explicit AwardedItemData(const ItemWithProduct& item) : _count(item.count)
    {
        // The wire item may come without its product. The count is kept then, and the product
        // stays a default one.
        if (item.product)
            _productData = ::ProductData(*item.product);
    }
    // The method has the same name as its return type, hence the :: wherever the class means the
    // type.
    const ::ProductData& ProductData() const { return _productData; }
    qint32 Count() const { return _count; }

    void Members(JsonMembers& member)
    {
        member("_productData", _productData);
        member("_count", _count);
    }

private:
    ::ProductData _productData;
    qint32 _count = 0;
};

namespace CorvaneApi {

/// How often the player bought one product.
class PurchaseData {
public:
    const QString& ProductName() const { return _productName; }
    qint32 PurchaseCount() const { return _purchaseCount; }
    // Overwrites both fields, so an object can be used again for another purchase.
    void Set(const wire::PurchaseData& purchase)
    {
        _productName = purchase.ProductName();
        _purchaseCount = purchase.NumProductPurchases();
    }

    void Members(JsonMembers& member)
    {
        member("_productName", _productName);
        member("_purchaseCount", _purchaseCount);
    }

private:
    QString _productName;
    qint32 _purchaseCount = 0;
};

} // namespace CorvaneApi

class PurchaseHistoryData {
public:
    bool IsOrganicUser() const { return _isOrganicUser; }
    const QList<CorvaneApi::PurchaseData>& HistoricPurchases() const { return _historicPurchases; }
    bool HasHistoricPurchases() const { return !_historicPurchases.isEmpty(); }
    /// An answer without purchases keeps the stored ones.
    void Set(const PurchaseHistory& history)
    {
        // Updated before the early return, so an answer without purchases still changes this flag.
        _isOrganicUser = history.IsOrganicUser();
        if (!history.HasHistoricPurchases())
            return;
        // The list is replaced and not merged: a product missing from a non-empty answer
        // disappears from the stored history.
        _historicPurchases.clear();
        for (const wire::PurchaseData& purchase : history.HistoricPurchases()) {
            CorvaneApi::PurchaseData stored;
            stored.Set(purchase);
            _historicPurchases.append(stored);
        }
    }

    void Members(JsonMembers& member)
    {
        member("_isOrganicUser", _isOrganicUser);
        member("_historicPurchases", _historicPurchases);
    }

private:
    bool _isOrganicUser = false;
    QList<CorvaneApi::PurchaseData> _historicPurchases;
};

class PurchaseHistoryPersistedData : public CorvanePersistedData<PurchaseHistoryData> {
public:
    explicit PurchaseHistoryPersistedData(QString fileName = "PurchaseHistoryData")
        : CorvanePersistedData(std::move(fileName))
    {
    }
    bool IsOrganicUser() { return GetOrCreateNew()->IsOrganicUser(); }
    bool HasHistoricPurchases() { return GetOrCreateNew()->HasHistoricPurchases(); }
    QList<CorvaneApi::PurchaseData> GetHistoricPurchases() { return GetOrCreateNew()->HistoricPurchases(); }
    // Lets PurchaseHistoryData decide what is kept, then saves the result, even if only the flag
    // was changed.
    void Set(const PurchaseHistory& history)
    {
        auto data = GetOrCreateNew();
        data->Set(history);
        CorvanePersistedData::Set(data);
    }
    using CorvanePersistedData::Set;
};
