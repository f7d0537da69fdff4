#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/commerce/WalletAndInventoryUpdateResponse.h"

class RequestConsumeProduct : public Request<WalletAndInventoryUpdateResponse> {
public:
    QString productName;
    qint32 numberOfProducts = 0;
    qint32 currency = 0;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "commerce/consumeProduct",
                                            .description =
                                                "Consumed a product that the user owns. If the product have a sell "
                                                "price it can be requested to be consumed for currency",
                                            .queueId = "commerce"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<WalletAndInventoryUpdateResponse>::Members(member);
        member("productName", productName);
        member("numberOfProducts", numberOfProducts);
        member("currency", currency);
    }
};
