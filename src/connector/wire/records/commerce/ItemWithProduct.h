#pragma once

#include "connector/wire/records/commerce/CommerceProduct.h"

/// One product given by a bundle, how many, and the bundle it came from.
struct ItemWithProduct {
    std::shared_ptr<CommerceProduct> product;
    qint32 count = 0;
    std::shared_ptr<CommerceProduct> parent;

    void Members(JsonMembers& member)
    {
        member("product", product);
        member("count", count);
        member("parent", parent);
    }
};
