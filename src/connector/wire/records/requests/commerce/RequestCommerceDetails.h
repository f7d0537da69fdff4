#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/commerce/CommerceDetails.h"

class RequestCommerceDetails : public Request<CommerceDetails> {
public:
    QString currency;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "commerce/readDetails",
                                            .description = "Gets the available products from the server.",
                                            .queueId = "commerce"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<CommerceDetails>::Members(member);
        member("currency", currency);
    }
};
