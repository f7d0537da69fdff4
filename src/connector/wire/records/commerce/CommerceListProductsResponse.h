#pragma once

#include "connector/wire/CachedResponse.h"
#include "connector/wire/records/commerce/CommerceProduct.h"

/// One named group of the catalogue's products, cached under its group name.
struct CommerceListProductsResponse : CachedResponse {
    QString groupName;
    QList<CommerceProduct> products;

    QString CacheIdentifier() const override { return groupName; }

    void Members(JsonMembers& member) override
    {
        CachedResponse::Members(member);
        member("groupName", groupName);
        member("products", products, JsonFlag::OneOrMany);
    }
};
