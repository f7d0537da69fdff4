/*
 * Loads the product list, numbers it from 1 in file order, so moving an entry changes its id, and
 * finds products by exact, case-sensitive name or store id.
 */
#include "server/Catalogue.h"

#include "engine/core/Files.h"

Catalogue Catalogue::Load()
{
    Catalogue catalogue;
    catalogue._products = Resources::Table<QList<CommerceProduct>>("server/Products");
    qint64 id = 1;
    for (CommerceProduct& product : catalogue._products)
        product.productId = id++;
    return catalogue;
}

const CommerceProduct* Catalogue::Find(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    for (const CommerceProduct& product : _products)
        if (product.name == name || product.foreignId == name)
            return &product;
    return nullptr;
}
