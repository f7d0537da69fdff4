#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/commerce/CommerceConsumeBundleResponse.h"

class RequestConsumeBundleProduct : public Request<CommerceConsumeBundleResponse> {
public:
    QString productName;
    QList<QString> productBlacklist;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "commerce/consumeBundleProduct",
                                            .description = "Consumed a bundle product that the user owns.",
                                            .queueId = "commerce"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<CommerceConsumeBundleResponse>::Members(member);
        member("productName", productName);
        member("productBlacklist", productBlacklist);
    }
};
