#pragma once

#include "connector/wire/CacheableRequest.h"
#include "connector/wire/records/commerce/CommerceListProductsResponse.h"

class RequestCacheableListProducts : public CacheableRequest<CommerceListProductsResponse> {
public:
    QString productListGroupName;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "commerce/cacheableListProducts",
                                            .description = "Gets the available products from the server.",
                                            .queueId = "commerce"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        CacheableRequest<CommerceListProductsResponse>::Members(member);
        member("productListGroupName", productListGroupName);
    }
};
