#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/commerce/CommerceWallet.h"

class RequestGetBalance : public Request<CommerceWallet> {
public:
    QString currency;
    qint32 localAmount = 0;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "commerce/getBalance",
                                            .description = "Get the logged in user's wallet for the chosen currency.",
                                            .queueId = "commerce"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<CommerceWallet>::Members(member);
        member("currency", currency);
        member("localAmount", localAmount);
    }
};
