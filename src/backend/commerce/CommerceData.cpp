/*
 * Turns the catalogue records of a server answer into the structs the device stores, and turns
 * products and bundles back into records. The constructors copy the plain fields and build nested
 * data where the record's pointer is set. CommerceData::Set takes a whole answer and swaps in the
 * lists it carries. The lookups walk those lists in order and return copies, so a result stays
 * valid after the next Set.
 */
#include "backend/commerce/CommerceData.h"

#include "connector/wire/Utils.h"

BundleData::BundleData(const CommerceBundleConfig& config)
    : _allowDuplicates(config.allowDuplicates), _numberOfEntriesToPick(config.numberOfEntriesToPick)
{
    for (const CommerceBundleConfigEntry& entry : config.bundleEntries)
        _entries.append({entry.productName, entry.amount});
}

CommerceBundleConfig BundleData::ToCommerceBundleConfig() const
{
    CommerceBundleConfig config;
    config.numberOfEntriesToPick = _numberOfEntriesToPick;
    config.allowDuplicates = _allowDuplicates;
    for (const BundleEntryData& entry : _entries)
        config.bundleEntries.append({entry._productName, entry._amount});
    return config;
}

ProductData::ProductData(const CommerceProduct& product)
    : _productId(product.productId),
      _applicationId(product.applicationId),
      _type(ProductType(product.type)),
      _name(product.name),
      _foreignId(product.foreignId),
      _config(product.config)
{
    // The record holds its optional parts as pointers. A null one leaves the optional empty, so
    // HasWalletData can tell a missing wallet amount from an amount of 0.
    if (product.walletAmount)
        _walletData = PriceData(*product.walletAmount);
    // The leading :: is needed because inside ProductData the plain name means the accessor
    // method.
    if (product.bundleConfig)
        _bundleData = ::BundleData(*product.bundleConfig);
    for (const CommercePrice& price : product.prices)
        _prices.append(PriceData(price));
    for (const CommercePrice& price : product.sellPrices)
        _sellPrices.append(PriceData(price));
}

CommerceProduct ProductData::ToCommerceProduct() const
{
    CommerceProduct product;
    product.name = _name;
    product.foreignId = _foreignId;
    product.type = qint32(_type);
    product.productId = _productId;
    product.applicationId = _applicationId;
    product.config = _config;
    // Parts the product lacks stay null in the record, so a product read from a record and turned
    // back lacks the same parts as before.
    if (_bundleData)
        product.bundleConfig = std::make_shared<CommerceBundleConfig>(_bundleData->ToCommerceBundleConfig());
    if (_walletData)
        product.walletAmount = std::make_shared<CommercePrice>(_walletData->ToCommercePrice());
    for (const PriceData& price : _prices)
        product.prices.append(price.ToCommercePrice());
    for (const PriceData& price : _sellPrices)
        product.sellPrices.append(price.ToCommercePrice());
    return product;
}

void ProductData::Members(JsonMembers& member)
{
    // The quoted names are the JSON keys and are separate from the C++ names. A field can be
    // renamed freely, but its key has to stay the same for data already stored to match.
    member("_productId", _productId);
    member("_applicationId", _applicationId);
    member("_type", _type);
    member("_prices", _prices);
    member("_sellPrices", _sellPrices);
    member("_name", _name);
    member("_foreignId", _foreignId);
    member("_walletData", _walletData);
    member("_config", _config);
    member("_bundleData", _bundleData);
}

OfferData::OfferData(const CommerceProductOffer& offer)
    : _campaignKey(offer.campaignKey),
      _productNames(offer.productNames),
      _availableItems(offer.availableItems),
      _offerEnds(offer.offerEnds),
      _limitedSupply(offer.limitedSupply),
      _config(offer.config)
{
}

QString OfferData::CampaignName() const
{
    if (_campaignKey.isEmpty())
        return {};
    const qsizetype colon = _campaignKey.indexOf(':');
    // "spring:42:a" gives "spring", and a key without a colon is its own campaign name.
    return colon < 0 ? _campaignKey : _campaignKey.left(colon);
}

DateTime OfferData::GetEndDate() const
{
    const DateTime utc = DateTime::FromUnixMilliseconds(_offerEnds);
    // The offset is asked for the end itself, not for the present moment, as the two can differ
    // across a clock change. With an offset of two hours, an end at 10:00 UTC becomes 12:00,
    // marked as local.
    return (utc + wire::Utils::GetUtcOffset(utc)).WithKind(DateTimeKind::Local);
}

SubscriptionData::SubscriptionData(const CommerceSubscription& subscription)
    : _applicationId(subscription.applicationId),
      _active(subscription.active),
      _autoRenewing(subscription.autoRenewing),
      _expiresInUtc(subscription.expiresInUtc),
      _paymentPending(subscription.paymentPending)
{
    if (subscription.product)
        _product = ProductData(*subscription.product);
}

AwardData::AwardData(const CommerceAward& award) : _awardId(award.awardId), _name(award.name)
{
    if (award.awardPrice)
        _awardPrice = PriceData(*award.awardPrice);
}

std::optional<ProductData> CommerceData::GetProduct(const QString& name) const
{
    // Name and foreign id are tested together for each product, so an earlier product with a
    // matching foreign id wins over a later one with a matching name.
    for (const ProductData& product : _products)
        if (product._name == name || product._foreignId == name)
            return product;
    return std::nullopt;
}

bool CommerceData::HasOfferForProduct(const QString& productName) const
{
    for (const OfferData& offer : _offers)
        if (offer._productNames.contains(productName))
            return true;
    return false;
}

std::optional<OfferData> CommerceData::GetOfferForProduct(const CommerceProduct& product) const
{
    // Offers are matched by the product's name alone, not by its foreign id. When several offers
    // name the product, the first in the list is taken.
    for (const OfferData& offer : _offers)
        if (offer._productNames.contains(product.name))
            return offer;
    return std::nullopt;
}

namespace {

template <class Stored, class Answered>
void Replace(QList<Stored>& stored, const QList<Answered>& answered, bool present)
{
    // A list that the answer leaves out stays as stored; one it carries, even empty, replaces it.
    if (!present)
        return;
    stored.clear();
    // Entries keep the order of the answer, which matters because the lookups return the first
    // match.
    for (const Answered& entry : answered)
        stored.append(Stored(entry));
}

} // namespace

void CommerceData::Set(const CommerceDetails& details)
{
    // The four lists are judged separately: an answer that carries only offers leaves products,
    // awards and subscriptions as they were.
    Replace(_products, details.products, details.hasProducts);
    Replace(_awards, details.awards, details.hasAwards);
    Replace(_offers, details.offers, details.hasOffers);
    Replace(_subscriptions, details.subscriptions, details.hasSubscriptions);
}
