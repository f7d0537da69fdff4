#pragma once

#include "backend/commerce/CommerceData.h"
#include "economy/ads/AdFreeStore.h"
#include "economy/money/MoneyManager.h"
#include "engine/core/Event.h"
#include "engine/scene/Singleton.h"
#include "platform/StoreService.h"

#include <QMap>

/// Connects the platform store to the backend: it opens the store with the catalogue's store products, buys one
/// when a shop asks, hands each paid purchase with its receipt to the backend, and applies the starter pack and the
/// ad-free period. A purchase is confirmed to the store only once the backend has accepted it, so one interrupted
/// by a restart comes again and is applied then.
class IAPPurchaser : public Singleton<IAPPurchaser>, public StoreListener {
    Q_OBJECT

public:
    bool IsInitialized() const;

    /// Handler of the catalogue's update: opens the store once.
    void InitializePurchasing();
    std::optional<StoreProduct> GetProduct(const QString& productID) const;
    void BuyProduct(const QString& productID, MoneyManager::CallbackDelegate callback);
    void PurchaseStarterPack();
    void PurchaseAdFreePack();

    const std::optional<ProductData>& StarterProduct() const { return _starterProduct; }
    const std::optional<ProductData>& StarterReplacementProduct() const { return _starterReplacementProduct; }
    const std::optional<ProductData>& AdFreeProduct() const { return _adFreeProduct; }
    const QList<ProductData>& BrennIapProducts() const { return _brennIAPProducts; }

    // The store's listener.
    void OnInitializeFailed(const QString& reason) override;
    bool ProcessPurchase(const StoreProduct& product) override;
    void OnPurchaseFailed(const StoreProduct& product, const QString& reason) override;
    void OnInitialized() override;

    Event<QQuickItem*> StarterPackPurchased;
    /// Also raised on the provided ad-free store.
    Event<bool> AdFreePurchased;
    Event<> InitializeSuccess;
    Event<> InitializeFailed;

protected:
    void OnCreate() override;

private:
    static StoreService* TheStore();
    void PurchasedStarterPack(const QString& productID, QQuickItem* purchasedFromTransform);
    void PurchasedAdFreePack(const QString& productID, QQuickItem* purchasedFromTransform);

    std::optional<ProductData> _starterProduct;
    std::optional<ProductData> _starterReplacementProduct;
    std::optional<ProductData> _adFreeProduct;
    QList<ProductData> _brennIAPProducts;
    QMap<QString, MoneyManager::CallbackDelegate> _purchaseCallbacks;
    bool _initializing = false;
};

/// The ad-free screens' view of the store purchaser.
class IAPAdFreeStore : public Economy::AdFreeStore {
public:
    const ProductData* AdFreeProduct() const override;
    std::optional<QString> GetProductPrice(const QString& storeId) const override;
    void PurchaseAdFreePack() override;
};
