#pragma once

#include "engine/core/Json.h"
#include "foundation/core/SerializableDateTime.h"

#include <optional>

/// The rate prompt's history in the save data: when it was last answered and how often.
class RateGameData {
public:
    std::optional<SerializableDateTime> _lastOfferedTime;
    int _amountOffered = 0;

    void Members(JsonMembers& member)
    {
        member("_lastOfferedTime", _lastOfferedTime);
        member("_amountOffered", _amountOffered);
    }
};
