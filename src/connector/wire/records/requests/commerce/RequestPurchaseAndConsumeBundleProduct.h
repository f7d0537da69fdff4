#pragma once

#include "connector/wire/records/commerce/CommerceConsumeBundleResponse.h"
#include "connector/wire/records/requests/commerce/PurchaseRequest.h"

class RequestPurchaseAndConsumeBundleProduct : public PurchaseRequest<CommerceConsumeBundleResponse> {
public:
    QList<qint32> currencies;
    QList<QString> productBlacklist;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "commerce/purchaseAndConsumeBundleProduct",
                                            .description = "Purchase and consume a bundle product.",
                                            .queueId = "commerce"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        PurchaseRequest::Members(member);
        member("currencies", currencies);
        member("productBlacklist", productBlacklist);
    }
};
