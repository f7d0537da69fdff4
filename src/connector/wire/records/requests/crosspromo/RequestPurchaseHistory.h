#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/commerce/PurchaseHistory.h"

class RequestPurchaseHistory : public Request<PurchaseHistory> {
public:
    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "crosspromo/purchaseHistory",
                                            .description = "Retrieves purchase history for a player",
                                            .queueId = "commerce"};
        return attribute;
    }
    void Members(JsonMembers& member) override { Request<PurchaseHistory>::Members(member); }
};
