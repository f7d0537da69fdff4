#include "connector/wire/records/commerce/CachableCommerceDetails.h"

#include "connector/wire/records/CacheParts.h"

void CachableCommerceDetails::ExtraCache(BrisolCache& cache)
{
    if (products && DoCachePart<CommerceListProductsResponse>())
        products = DoCachePart<CommerceListProductsResponse>()(cache, products);
}

CommerceDetails CachableCommerceDetails::ToCommerceDetails() const
{
    CommerceDetails details;
    if (products)
        details.products = products->products;
    if (offers)
        details.offers = offers->offers;
    if (subscriptions)
        details.subscriptions = subscriptions->subscriptions;
    return details;
}
