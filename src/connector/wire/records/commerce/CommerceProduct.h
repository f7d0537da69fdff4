#pragma once

#include "connector/wire/records/Response.h"
#include "connector/wire/records/commerce/CommerceBundleConfig.h"
#include "connector/wire/records/commerce/CommercePrice.h"

/// One product of the catalogue.
struct CommerceProduct : Response {
    qint64 productId = 0;
    qint32 applicationId = 0;
    qint32 type = 0;
    QList<CommercePrice> prices;
    QList<CommercePrice> sellPrices;
    QString name;
    QString foreignId;
    std::shared_ptr<CommercePrice> walletAmount;
    QString config;
    std::shared_ptr<CommerceBundleConfig> bundleConfig;

    bool IsBundle() const { return bundleConfig != nullptr; }
    bool HasAmount() const { return walletAmount != nullptr; }
    /// 0 for a product that gives no wallet amount.
    qint64 Amount() const { return walletAmount ? walletAmount->amount : 0; }
    bool HasForeignId() const { return !foreignId.isEmpty(); }
    bool HasConfig() const { return !config.isEmpty(); }
    bool IsOneTimePurchase() const { return type == 1; }
    bool IsSubscription() const { return type == 8; }

    /// Throws JsonError when there is no configuration or it is no T.
    template <class T>
    T GetConfig() const
    {
        return FromJson<T>(config.toUtf8());
    }

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("productId", productId);
        member("applicationId", applicationId);
        member("type", type);
        member("prices", prices, JsonFlag::OneOrMany);
        member("sellPrices", sellPrices, JsonFlag::OneOrMany);
        member("name", name);
        member("foreignId", foreignId);
        member("walletAmount", walletAmount);
        member("config", config);
        member("bundleConfig", bundleConfig);
    }
};
