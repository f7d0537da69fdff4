#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/commerce/ExchangeRate.h"

class RequestExchangeRate : public Request<ExchangeRate> {
public:
    QString purchaseCurrency;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{
            .uri = "commerce/exchangeRate", .description = "returns exchange rate for currency", .queueId = "commerce"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<ExchangeRate>::Members(member);
        member("purchaseCurrency", purchaseCurrency);
    }
};
