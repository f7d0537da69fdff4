#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/commerce/CommerceConsumeBundleResponse.h"
#include "connector/wire/records/commerce/CommerceProduct.h"

class RequestPurchaseAndConsumeBundleProduct : public Request<CommerceConsumeBundleResponse> {
public:
    std::shared_ptr<CommerceProduct> product;
    QString currency;
    float currencyMultiplier = 0;
    QString receipt;
    QString receiptTransactionId;
    QList<qint32> currencies;
    QString purchaseCurrency;
    qint32 purchasePrice = 0;
    qint32 level = 0;
    QString purchaseIntent;
    QString campaignKey;
    qint32 numberOfProducts = 0;
    QList<QString> productBlacklist;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "commerce/purchaseAndConsumeBundleProduct",
                                            .description = "Purchase and consume a bundle product.",
                                            .queueId = "commerce"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<CommerceConsumeBundleResponse>::Members(member);
        member("product", product);
        member("currency", currency);
        member("currencyMultiplier", currencyMultiplier);
        member("receipt", receipt);
        member("receiptTransactionId", receiptTransactionId);
        member("currencies", currencies);
        member("purchaseCurrency", purchaseCurrency);
        member("purchasePrice", purchasePrice);
        member("level", level);
        member("purchaseIntent", purchaseIntent);
        member("campaignKey", campaignKey);
        member("numberOfProducts", numberOfProducts);
        member("productBlacklist", productBlacklist);
    }
};
