#include "connector/wire/records/commerce/CachableCommerceDetails.h"

void CachableCommerceDetails::ExtraCache(BrisolCache& cache)
{
    // TODO(BrisolCache): when products is set, products = cache.DoCache(products)
    (void)cache;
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
