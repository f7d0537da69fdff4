#pragma once

#include "engine/core/Json.h"
#include "game/modes/rewards/EventCurrencies.h"

#include <QString>

namespace Global {

/// One reward: a currency, an amount and, for catalogue items, the item's id.
class EventReward {
public:
    EventReward() = default;
    EventReward(EventCurrencies currency, int amount, const QString& itemId)
        : Currency(currency), Amount(amount), ItemId(itemId)
    {
    }
    /// The item id is the empty text, not an absent one.
    EventReward(EventCurrencies currency, int amount) : EventReward(currency, amount, QString("")) {}
    EventReward(EventCurrencies currency, const QString& itemId) : EventReward(currency, 0, itemId) {}

    EventCurrencies Currency = EventCurrencies::None;
    int Amount = 0;
    QString ItemId;

    bool operator==(const EventReward&) const = default;

    void Members(JsonMembers& member)
    {
        member("Currency", Currency);
        member("Amount", Amount);
        member("ItemId", ItemId);
    }
};

} // namespace Global
