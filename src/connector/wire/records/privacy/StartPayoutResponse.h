#pragma once

#include "connector/wire/records/Response.h"

/// A payout transaction and the address where the user completes it.
struct StartPayoutResponse : Response {
    QString transactionId;
    QString endUserUrl;
    QString result;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("transactionId", transactionId);
        member("endUserUrl", endUserUrl);
        member("result", result);
    }
};
