#pragma once

#include "engine/core/Json.h"

/// An amount of one currency.
struct CommercePrice {
    qint32 currency = 0;
    qint64 amount = 0;

    void Members(JsonMembers& member)
    {
        member("currency", currency);
        member("amount", amount);
    }
};
