#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/commerce/CommerceConsumeProductBatchResponse.h"
#include "connector/wire/records/requests/commerce/RequestConsumeProduct.h"

class RequestConsumeProductBatch : public Request<CommerceConsumeProductBatchResponse> {
public:
    QList<RequestConsumeProduct> commerceRequests;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{
            .uri = "commerce/consumeProductBatch",
            .description = "Sends multiple consumeProduct request at once. THIS REQUEST DOES NOT GUARANTEE THAT THE "
                           "REQUEST IS TRANSACTIONAL.IF ONE REQUEST FAILS (THIS REQUEST WILL RETURN ERROR) THEN SOME "
                           "REQUEST MIGHT HAVE BEEN EXECUTED WHILE SOME HAVE NOT.",
            .queueId = "commerce"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<CommerceConsumeProductBatchResponse>::Members(member);
        member("commerceRequests", commerceRequests);
    }
};
