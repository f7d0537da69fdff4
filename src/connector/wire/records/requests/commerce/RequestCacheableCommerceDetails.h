#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/commerce/CachableCommerceDetails.h"
#include "connector/wire/records/requests/commerce/RequestCacheableListProducts.h"

/// The cache members of the stored product list, carried inside a details request.
class ProductListCacheEntry : public CacheableRequest<CommerceListProductsResponse> {
public:
    const APIAttribute& GetAttribute() const override
    {
        return APIAttribute::GetAttributeFromRequestType<RequestCacheableListProducts>();
    }
};

class RequestCacheableCommerceDetails : public Request<CachableCommerceDetails> {
public:
    QString currency;
    QString productListGroupName;
    std::shared_ptr<ProductListCacheEntry> productListCacheEntry;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "commerce/cacheableReadDetails",
                                            .description = "Gets the available products from the server.",
                                            .queueId = "commerce"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<CachableCommerceDetails>::Members(member);
        member("currency", currency);
        member("productListGroupName", productListGroupName);
        member("productListCacheEntry", productListCacheEntry);
    }
};
