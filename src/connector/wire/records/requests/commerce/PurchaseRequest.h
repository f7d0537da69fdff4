#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/commerce/CommerceProduct.h"

/// What every store purchase reports for the server to verify: the product, the store's receipt and what was paid.
template <class T>
class PurchaseRequest : public Request<T> {
public:
    std::shared_ptr<CommerceProduct> product;
    QString currency;
    float currencyMultiplier = 0;
    QString receipt;
    QString receiptTransactionId;
    QString purchaseCurrency;
    qint32 purchasePrice = 0;
    qint32 level = 0;
    QString purchaseIntent;
    QString campaignKey;
    qint32 numberOfProducts = 0;

    void Members(JsonMembers& member) override
    {
        RequestBase::Members(member);
        member("product", product);
        member("currency", currency);
        member("currencyMultiplier", currencyMultiplier);
        member("receipt", receipt);
        member("receiptTransactionId", receiptTransactionId);
        member("purchaseCurrency", purchaseCurrency);
        member("purchasePrice", purchasePrice);
        member("level", level);
        member("purchaseIntent", purchaseIntent);
        member("campaignKey", campaignKey);
        member("numberOfProducts", numberOfProducts);
    }
};
