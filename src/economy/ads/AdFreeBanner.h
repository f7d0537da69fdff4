#pragma once

#include "foundation/ui/carousel/BaseBanner.h"

struct ProductData;

namespace Economy {

/// Sells the ad-free product, in the shop and in the home carousel, while an ad-free period is not running or ends
/// within a day.
class AdFreeBanner : public BaseBanner {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* currentPrice MEMBER _currentPrice REQUIRED)
    Q_PROPERTY(QQuickItem* buyBtn MEMBER _buyBtn REQUIRED)

public:
    /// Shows the store's price of the product, when there is one and the store knows it.
    void Init(const ProductData* adFreeProduct, bool isInCarousel);
    Q_INVOKABLE void Buy();

private:
    QPointer<QQuickItem> _currentPrice;
    QPointer<QQuickItem> _buyBtn;
};

} // namespace Economy
