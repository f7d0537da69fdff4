/*
 * Looks the store up through Services on each call and turns a missing store, product or price
 * into an empty result.
 */
#include "economy/ads/AdFreeStore.h"

#include "backend/commerce/CommerceData.h"
#include "engine/core/Services.h"

namespace Economy {

AdFreeStore* AdFreeStore::Find()
{
    return Services::Find<AdFreeStore>();
}

std::optional<QString> AdFreeStore::AdFreePrice()
{
    const AdFreeStore* store = Find();
    const ProductData* product = store ? store->AdFreeProduct() : nullptr;
    return product ? store->GetProductPrice(product->ForeignId()) : std::nullopt;
}

} // namespace Economy
