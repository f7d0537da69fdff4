/*
 * Runs the product list through the lent cache protocol and merges the three parts into one
 * catalogue.
 */
#include "connector/wire/records/commerce/CachableCommerceDetails.h"

#include "connector/wire/records/CacheParts.h"

void CachableCommerceDetails::ExtraCache(BrisolCache& cache)
{
    // The lent function is empty until the response cache sets it, and calling an empty
    // std::function throws.
    if (products && DoCachePart<CommerceListProductsResponse>())
        products = DoCachePart<CommerceListProductsResponse>()(cache, products);
}

CommerceDetails CachableCommerceDetails::ToCommerceDetails() const
{
    CommerceDetails details;
    // The flag tells a missing part from one that came with an empty list.
    details.hasProducts = products != nullptr;
    if (products)
        details.products = products->products;
    details.hasOffers = offers != nullptr;
    if (offers)
        details.offers = offers->offers;
    details.hasSubscriptions = subscriptions != nullptr;
    if (subscriptions)
        details.subscriptions = subscriptions->subscriptions;
    return details;
}
