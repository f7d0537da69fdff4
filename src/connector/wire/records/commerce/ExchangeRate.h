#pragma once

#include "connector/wire/records/Response.h"

/// The exchange rate of a purchase currency.
struct ExchangeRate : Response {
    float rate = 0;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("rate", rate);
    }
};
