#pragma once

#include "connector/wire/records/commerce/CommercePrice.h"

/// An award and what it is worth.
struct CommerceAward {
    QString awardId;
    std::shared_ptr<CommercePrice> awardPrice;
    QString name;

    void Members(JsonMembers& member)
    {
        member("awardId", awardId);
        member("awardPrice", awardPrice);
        member("name", name);
    }
};
