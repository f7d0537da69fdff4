/*
 * Extends the wallet and inventory update with the products awarded, so one answer carries both;
 * the base's members are handled before the award list.
 */
#pragma once

#include "connector/wire/records/commerce/ItemWithProduct.h"
#include "connector/wire/records/commerce/WalletAndInventoryUpdateResponse.h"

/// What opening a bundle gave.
struct CommerceConsumeBundleResponse : WalletAndInventoryUpdateResponse {
    QList<ItemWithProduct> awardedProducts;

    void Members(JsonMembers& member) override
    {
        WalletAndInventoryUpdateResponse::Members(member);
        member("awardedProducts", awardedProducts, JsonFlag::OneOrMany);
    }
};
