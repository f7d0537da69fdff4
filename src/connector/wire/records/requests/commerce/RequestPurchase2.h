#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/commerce/CommerceProduct.h"
#include "connector/wire/records/commerce/Purchase2Response.h"

class RequestPurchase2 : public Request<Purchase2Response> {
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
    bool subscriptionShouldOverwriteUserId = false;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{
            .uri = "commerce/purchase2",
            .description =
                "Should be called whenever we buy something so the server can verify and save it to the user.",
            .persisted = true,
            .queueId = "commerce"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<Purchase2Response>::Members(member);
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
        member("subscriptionShouldOverwriteUserId", subscriptionShouldOverwriteUserId);
    }
};
