#pragma once

#include "connector/wire/records/Response.h"
#include "connector/wire/records/commerce/CommerceProduct.h"

/// A subscription of the user and its state.
struct CommerceSubscription : Response {
    qint32 applicationId = 0;
    std::shared_ptr<CommerceProduct> product;
    bool active = false;
    bool autoRenewing = false;
    qint64 expiresInUtc = 0;
    bool paymentPending = false;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("applicationId", applicationId);
        member("product", product);
        member("active", active);
        member("autoRenewing", autoRenewing);
        member("expiresInUtc", expiresInUtc);
        member("paymentPending", paymentPending);
    }
};
