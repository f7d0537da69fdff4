/*
 * Answers questions about the catalogue by scanning its product and offer lists in order. Lookups
 * return the first match, or null when there is none. The pointers refer to entries of these
 * lists, so they must not be used after the details are destroyed or the lists change.
 */
#include "connector/wire/records/commerce/CommerceDetails.h"

#include <algorithm>

const CommerceProduct* CommerceDetails::GetProduct(const QString& name) const
{
    // Either the product's own name or its foreign id matches; the earlier product in the list
    // wins, whichever of the two it matched by.
    for (const CommerceProduct& product : products)
        if (product.name == name || product.foreignId == name)
            return &product;
    return nullptr;
}

bool CommerceDetails::HasTimeLimitedOffer() const
{
    return std::ranges::any_of(offers, &CommerceProductOffer::HasEndDate);
}

bool CommerceDetails::HasOfferForProduct(const QString& name) const
{
    return std::ranges::any_of(offers,
                               [&](const CommerceProductOffer& offer) { return offer.productNames.contains(name); });
}

const CommerceProductOffer* CommerceDetails::GetOfferForProduct(const CommerceProduct& product) const
{
    // Offers are matched by the product's name alone, not by its foreign id.
    for (const CommerceProductOffer& offer : offers)
        if (offer.productNames.contains(product.name))
            return &offer;
    return nullptr;
}

const CommerceProductOffer* CommerceDetails::GetOfferWithCampainKey(const QString& campaignKey) const
{
    for (const CommerceProductOffer& offer : offers)
        if (offer.campaignKey == campaignKey)
            return &offer;
    return nullptr;
}

bool CommerceDetails::HasBundleForProduct(const CommerceProduct& product) const
{
    return std::ranges::any_of(products, [&](const CommerceProduct& bundle) {
        // Bundles are products themselves, so those without a bundle config are passed over before
        // their entries are read.
        return bundle.bundleConfig &&
               std::ranges::any_of(bundle.bundleConfig->bundleEntries, [&](const CommerceBundleConfigEntry& entry) {
                   return entry.productName == product.name;
               });
    });
}

std::optional<DateTime> CommerceDetails::GetFurthestOfferEndDate() const
{
    std::optional<DateTime> furthest;
    for (const CommerceProductOffer& offer : offers) {
        // Open-ended offers are skipped, so the result is empty when no offer has an end date.
        // With ends on day 3, none and day 7, it is day 7.
        if (!offer.HasEndDate())
            continue;
        const DateTime end = offer.GetEndDate();
        if (!furthest || end > *furthest)
            furthest = end;
    }
    return furthest;
}
