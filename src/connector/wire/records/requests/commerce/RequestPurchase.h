#pragma once

#include "connector/wire/records/requests/commerce/PurchaseRequest.h"
#include "connector/wire/records/user/SessionUser.h"

class RequestPurchase : public PurchaseRequest<SessionUser> {
public:
    bool subscriptionShouldOverwriteUserId = false;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{
            .uri = "commerce/purchase",
            .description =
                "Should be called whenever we buy something so the server can verify and save it to the user.",
            .persisted = true,
            .queueId = "commerce"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        PurchaseRequest::Members(member);
        member("subscriptionShouldOverwriteUserId", subscriptionShouldOverwriteUserId);
    }
};
