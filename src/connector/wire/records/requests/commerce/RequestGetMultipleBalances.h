#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/commerce/GetMultipleBalancesResponse.h"

class RequestGetMultipleBalances : public Request<GetMultipleBalancesResponse> {
public:
    QList<qint32> currencies;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "commerce/getMultipleBalances",
                                            .description = "Get multiple wallets for the  logged in user.",
                                            .queueId = "commerce"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<GetMultipleBalancesResponse>::Members(member);
        member("currencies", currencies);
    }
};
