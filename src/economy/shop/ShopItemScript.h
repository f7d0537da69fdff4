#pragma once

#include "backend/commerce/CommerceData.h"
#include "economy/ads/AdFreeAfterPurchase.h"
#include "engine/scene/Node.h"

namespace Economy {

class ShopContainer;

/// One gem pack of the shop: its picture, the gems it gives, description, store price and badge, and its purchase.
class ShopItemScript : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* itemNameTxt MEMBER _itemNameTxt REQUIRED)
    Q_PROPERTY(QQuickItem* itemDescriptionTxt MEMBER _itemDescriptionTxt REQUIRED)
    Q_PROPERTY(QQuickItem* priceTxt MEMBER _priceTxt REQUIRED)
    Q_PROPERTY(QQuickItem* gemPackImage MEMBER _gemPackImage REQUIRED)
    Q_PROPERTY(QQuickItem* gemGO MEMBER _gemGO REQUIRED)
    Q_PROPERTY(QQuickItem* coinGO MEMBER _coinGO REQUIRED)
    Q_PROPERTY(QQuickItem* buyBtn MEMBER _buyBtn REQUIRED)
    Q_PROPERTY(QQuickItem* badgeObject MEMBER _badgeObject REQUIRED)
    Q_PROPERTY(QQuickItem* badgeText MEMBER _badgeText REQUIRED)
    /// The gems that the pack gives, as its wallet deposit says; a template may leave it out.
    Q_PROPERTY(QQuickItem* amountTxt MEMBER _amountTxt)

public:
    void Setup(const ProductData& product, bool isCoin, ShopContainer* shop, const QString& mySprite);
    Q_INVOKABLE void BuyProduct();
    void ProductPurchased(const QString& productID, QQuickItem* purchasedFromTransform);

    const ProductData& Product() const { return product; }

    /// The ad-free days that the store product brings; 0 when the setting, its map or the product is missing.
    static float GetAdFreeTime(const QString& productID);
    /// Where the player stands before a gem pack's days are added, against the server clock.
    static AdFreeState GetAdFreeState();

    ProductData product;

protected:
    void OnDisable() override;

private:
    void SetBadgeText();

    QPointer<QQuickItem> _itemNameTxt;
    QPointer<QQuickItem> _itemDescriptionTxt;
    QPointer<QQuickItem> _priceTxt;
    QPointer<QQuickItem> _gemPackImage;
    QPointer<QQuickItem> _gemGO;
    QPointer<QQuickItem> _coinGO;
    QPointer<QQuickItem> _buyBtn;
    QPointer<QQuickItem> _badgeObject;
    QPointer<QQuickItem> _badgeText;
    QPointer<QQuickItem> _amountTxt;
    QPointer<ShopContainer> _shopContainer;
    bool _mostPopular = false;
    bool _bestValue = false;
};

} // namespace Economy
