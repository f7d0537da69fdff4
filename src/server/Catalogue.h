#pragma once

#include "connector/wire/records/commerce/CommerceProduct.h"

#include <QList>

/// The products the server sells and gives, from content/server/Products.json. Prices are the server's alone: a
/// purchase names a product, never what it costs.
class Catalogue {
public:
    static Catalogue Load();

    const QList<CommerceProduct>& Products() const { return _products; }
    /// By name, or failing that by store id; null when there is none.
    const CommerceProduct* Find(const QString& name) const;

    /// The currency of store purchases: paid outside the game, with a receipt.
    static constexpr qint32 StoreCurrency = 3;
    /// The wallets every player has, answered even at 0: tickets, gems and crafting dust.
    static constexpr qint32 Wallets[] = {1, 10, 30};

private:
    QList<CommerceProduct> _products;
};
