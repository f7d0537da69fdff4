#pragma once

#include "foundation/ui/carousel/BaseBanner.h"

#include <optional>

struct ProductData;

namespace Economy {

/// The one-time starter pack of the store: its gems, its price and the regular price it replaces.
class SaleBanner : public BaseBanner {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* purchaseButton MEMBER _purchaseButton REQUIRED)
    Q_PROPERTY(QQuickItem* gemAmount MEMBER _gemAmount REQUIRED)
    Q_PROPERTY(QQuickItem* currentPrice MEMBER _currentPrice REQUIRED)
    Q_PROPERTY(QQuickItem* oldPrice MEMBER _oldPrice REQUIRED)

public:
    void Init(const ProductData& purchaseProduct, const std::optional<ProductData>& oldProduct, bool isInCarousel);
    Q_INVOKABLE void OnClick();

private:
    QPointer<QQuickItem> _purchaseButton;
    QPointer<QQuickItem> _gemAmount;
    QPointer<QQuickItem> _currentPrice;
    QPointer<QQuickItem> _oldPrice;
};

} // namespace Economy
