/*
 * Holds the device's copy of the shop catalogue: products with their prices and bundles, offers,
 * awards and subscriptions. Each struct is built from its wire record and lists its fields in
 * Members for the JSON code. CommerceData gathers the lists, and CommercePersistedData puts them
 * behind the persisted store, merging each server answer into what is already there. Many
 * accessors share their name with a type, which is why some types are written with a leading :: or
 * their full scope.
 */
#pragma once

#include "backend/CorvaneConfig.h"
#include "backend/PersistedData.h"
#include "connector/wire/records/commerce/CommerceDetails.h"

#include <QList>

#include <optional>

// These numbers are the wire values: ProductData casts the record's type to this enum and back
// with no table in between, so a member must keep its number. A number without a member here
// passes through the casts unchanged.
enum class ProductType {
    OneTime = 1,
    Consumable = 2,
    WalletDeposit = 3,
    ClientDefined = 4,
    Paywall = 5,
    FacebookConnect = 6,
    Bundle = 7,
    Subscription = 8,
};

/// An amount in one currency.
struct PriceData {
    CorvaneConfig::CurrencyId _currencyId = CorvaneConfig::CurrencyId::Coin;
    qint64 _amount = 0;

    PriceData() = default;
    explicit PriceData(const CommercePrice& price)
        : _currencyId(CorvaneConfig::CurrencyId(price.currency)), _amount(price.amount)
    {
    }
    CorvaneConfig::CurrencyId CurrencyId() const { return _currencyId; }
    qint64 Amount() const { return _amount; }
    // Undoes the constructor: the currency becomes the same number it was read from.
    CommercePrice ToCommercePrice() const { return {qint32(_currencyId), _amount}; }

    // The JSON code knows a struct's fields through Members, here and in the structs below. A new
    // field must be listed there too, or it is missing from the stored data.
    void Members(JsonMembers& member)
    {
        member("_currencyId", _currencyId);
        member("_amount", _amount);
    }
};

struct BundleEntryData {
    // The struct has no constructors on purpose of use: BundleData builds it from a brace list, so
    // the name must stay the first field and the amount the second.
    QString _productName;
    qint32 _amount = 0;

    const QString& ProductName() const { return _productName; }
    qint32 Amount() const { return _amount; }

    void Members(JsonMembers& member)
    {
        member("_productName", _productName);
        member("_amount", _amount);
    }
};

/// What a bundle product picks from.
struct BundleData {
    bool _allowDuplicates = false;
    qint32 _numberOfEntriesToPick = 0;
    QList<BundleEntryData> _entries;

    BundleData() = default;
    // Keeps the entries in the record's order, and ToCommerceBundleConfig writes them back in that
    // order.
    explicit BundleData(const CommerceBundleConfig& config);
    CommerceBundleConfig ToCommerceBundleConfig() const;
    bool AllowDuplicates() const { return _allowDuplicates; }
    qint32 NumberOfEntriesToPick() const { return _numberOfEntriesToPick; }
    const QList<BundleEntryData>& Entries() const { return _entries; }

    void Members(JsonMembers& member)
    {
        member("_allowDuplicates", _allowDuplicates);
        member("_numberOfEntriesToPick", _numberOfEntriesToPick);
        member("_entries", _entries);
    }
};

/// A product of the catalogue, named by its catalogue name everywhere.
struct ProductData {
    qint64 _productId = 0;
    qint32 _applicationId = 0;
    ProductType _type = ProductType::OneTime;
    QList<PriceData> _prices;
    QList<PriceData> _sellPrices;
    QString _name;
    // The store id, empty when the product has none. CommerceData::GetProduct accepts it in place
    // of the name.
    QString _foreignId;
    // Empty when the record had no wallet amount, which is not the same as an amount of 0.
    std::optional<PriceData> _walletData;
    // Kept as unparsed text. GetConfig parses it again on each call, so a caller that needs the
    // result often should hold on to it.
    QString _config;
    std::optional<BundleData> _bundleData;

    ProductData() = default;
    explicit ProductData(const CommerceProduct& product);
    CommerceProduct ToCommerceProduct() const;

    qint64 ProductId() const { return _productId; }
    ProductType Type() const { return _type; }
    const QString& Name() const { return _name; }
    const QString& ForeignId() const { return _foreignId; }
    bool HasForeignId() const { return !_foreignId.isEmpty(); }
    const std::optional<PriceData>& WalletData() const { return _walletData; }
    bool HasWalletData() const { return _walletData.has_value(); }
    const QList<PriceData>& Prices() const { return _prices; }
    const QList<PriceData>& SellPrices() const { return _sellPrices; }
    const QString& Config() const { return _config; }
    bool HasConfig() const { return !_config.isEmpty(); }
    // Inside this struct the accessor takes over the name BundleData, so the type has to be
    // written with the leading ::.
    const std::optional<::BundleData>& BundleData() const { return _bundleData; }
    bool HasBundleData() const { return _bundleData.has_value(); }
    /// Throws JsonError when the configuration is no T.
    template <class T>
    T GetConfig() const
    {
        return FromJson<T>(_config.toUtf8());
    }

    void Members(JsonMembers& member);
};

/// A time-limited offer on some products.
struct OfferData {
    QString _campaignKey;
    QList<QString> _productNames;
    qint32 _availableItems = 0;
    // Unix time in milliseconds, or -1 for an offer without an end.
    qint64 _offerEnds = 0;
    qint32 _limitedSupply = 0;
    QString _config;

    OfferData() = default;
    explicit OfferData(const CommerceProductOffer& offer);

    const QString& CampaignKey() const { return _campaignKey; }
    const QList<QString>& ProductNames() const { return _productNames; }
    qint32 AvailableItems() const { return _availableItems; }
    qint64 OfferEnds() const { return _offerEnds; }
    const QString& Config() const { return _config; }
    // Ask this before GetEndDate, which converts the number without testing for -1.
    bool HasEndDate() const { return _offerEnds != -1; }
    /// The key up to its first ":"; null for an empty key.
    QString CampaignName() const;
    /// The end as a local date and time.
    DateTime GetEndDate() const;

    void Members(JsonMembers& member)
    {
        member("_campaignKey", _campaignKey);
        member("_productNames", _productNames);
        member("_availableItems", _availableItems);
        member("_offerEnds", _offerEnds);
        member("_limitedSupply", _limitedSupply);
        member("_config", _config);
    }
};

struct SubscriptionData {
    qint32 _applicationId = 0;
    // Held by value, so Product() can be read even when the record named no product; a default one
    // with id 0 and an empty name then stands here.
    ProductData _product;
    bool _active = false;
    bool _autoRenewing = false;
    qint64 _expiresInUtc = 0;
    bool _paymentPending = false;

    SubscriptionData() = default;
    explicit SubscriptionData(const CommerceSubscription& subscription);

    qint32 ApplicationId() const { return _applicationId; }
    const ProductData& Product() const { return _product; }
    bool Active() const { return _active; }
    bool AutoRenewing() const { return _autoRenewing; }
    qint64 ExpiresInUtc() const { return _expiresInUtc; }
    bool PaymentPending() const { return _paymentPending; }

    void Members(JsonMembers& member)
    {
        member("_applicationId", _applicationId);
        member("_product", _product);
        member("_active", _active);
        member("_autoRenewing", _autoRenewing);
        member("_expiresInUtc", _expiresInUtc);
        member("_paymentPending", _paymentPending);
    }
};

struct AwardData {
    QString _awardId;
    // Stays at the default of 0 Coin when the award came without a price, so the two cases look
    // the same once stored.
    PriceData _awardPrice;
    QString _name;

    AwardData() = default;
    explicit AwardData(const CommerceAward& award);

    void Members(JsonMembers& member)
    {
        member("_awardId", _awardId);
        member("_awardPrice", _awardPrice);
        member("_name", _name);
    }
};

/// The catalogue as the device keeps it.
struct CommerceData {
    QList<ProductData> _products;
    QList<AwardData> _awards;
    QList<OfferData> _offers;
    QList<SubscriptionData> _subscriptions;

    const QList<ProductData>& Products() const { return _products; }
    const QList<OfferData>& Offers() const { return _offers; }
    const QList<SubscriptionData>& Subscriptions() const { return _subscriptions; }
    // False before the first answer and also after an answer whose product list was empty.
    bool HasProducts() const { return !_products.isEmpty(); }

    /// The first product with that name or store id.
    std::optional<ProductData> GetProduct(const QString& name) const;
    // Takes the catalogue name alone, unlike GetProduct, which also accepts the store id.
    bool HasOfferForProduct(const QString& productName) const;
    std::optional<OfferData> GetOfferForProduct(const CommerceProduct& product) const;
    /// Replaces each list the answer holds.
    void Set(const CommerceDetails& details);

    void Members(JsonMembers& member)
    {
        member("_products", _products);
        member("_awards", _awards);
        member("_offers", _offers);
        member("_subscriptions", _subscriptions);
    }
};

// Puts the catalogue behind the persisted store of its base class. The readers go through
// GetOrCreateNew, so before the first answer they give empty lists instead of failing on missing
// data.
class CommercePersistedData : public CorvanePersistedData<CommerceData> {
public:
    explicit CommercePersistedData(QString fileName = "CommerceData") : CorvanePersistedData(std::move(fileName)) {}

    std::optional<ProductData> GetProduct(const QString& productName)
    {
        return GetOrCreateNew()->GetProduct(productName);
    }
    // The lists are returned by value, so a caller can go on reading its copy while a later Set
    // replaces the stored one.
    QList<ProductData> GetProducts() { return GetOrCreateNew()->_products; }
    QList<OfferData> GetOffers() { return GetOrCreateNew()->_offers; }
    QList<SubscriptionData> GetSubscriptions() { return GetOrCreateNew()->_subscriptions; }
    bool HasProducts() { return GetOrCreateNew()->HasProducts(); }
    // Merges the answer into the current data and then hands the whole to the base class, since an
    // answer may leave lists out and those must survive. The using declaration brings back the
    // base's own Set, which this overload would otherwise hide.
    void Set(const CommerceDetails& details)
    {
        auto data = GetOrCreateNew();
        data->Set(details);
        CorvanePersistedData::Set(data);
    }
    using CorvanePersistedData::Set;
};
