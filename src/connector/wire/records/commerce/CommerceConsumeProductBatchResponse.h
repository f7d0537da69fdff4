#pragma once

#include "connector/wire/records/commerce/WalletAndInventoryUpdateResponse.h"

/// The result of a batch of consumptions, with those that failed.
struct CommerceConsumeProductBatchResponse : WalletAndInventoryUpdateResponse {
    QList<QString> unsuccessfulCommerceRequests;

    void Members(JsonMembers& member) override
    {
        WalletAndInventoryUpdateResponse::Members(member);
        member("unsuccessfulCommerceRequests", unsuccessfulCommerceRequests, JsonFlag::OneOrMany);
    }
};
