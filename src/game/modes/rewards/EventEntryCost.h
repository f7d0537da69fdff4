#pragma once

#include "engine/core/Json.h"
#include "game/modes/rewards/EventCurrencies.h"

#include <QString>

namespace Global {

/// One entry price, or, with the currency LevelRequirement, the lowest level that may enter.
class EventEntryCost {
public:
    EventCurrencies Currency = EventCurrencies::None;
    int Amount = 0;
    QString ItemId;

    bool operator==(const EventEntryCost&) const = default;

    void Members(JsonMembers& member)
    {
        member("Currency", Currency);
        member("Amount", Amount);
        member("ItemId", ItemId);
    }
};

} // namespace Global
