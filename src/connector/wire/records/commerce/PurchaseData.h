#pragma once

#include "engine/core/Json.h"

namespace wire {

/// How often the player bought one product.
class PurchaseData {
public:
    const QString& ProductName() const { return _productName; }
    qint32 NumProductPurchases() const { return _noOfProductPurchases; }

    void Members(JsonMembers& member)
    {
        member("productName", _productName);
        member("noOfProductPurchases", _noOfProductPurchases);
    }

private:
    QString _productName;
    qint32 _noOfProductPurchases = 0;
};

} // namespace wire
