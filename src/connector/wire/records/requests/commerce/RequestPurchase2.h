#pragma once

#include "connector/wire/records/commerce/Purchase2Response.h"
#include "connector/wire/records/requests/commerce/PurchaseRequest.h"

class RequestPurchase2 : public PurchaseRequest<Purchase2Response> {
public:
    QList<qint32> currencies;
    bool subscriptionShouldOverwriteUserId = false;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{
            .uri = "commerce/purchase2",
            .description =
                "Should be called whenever we buy something so the server can verify and save it to the user.",
            .persisted = true,
            .queueId = "commerce"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        PurchaseRequest::Members(member);
        member("currencies", currencies);
        member("subscriptionShouldOverwriteUserId", subscriptionShouldOverwriteUserId);
    }
};
