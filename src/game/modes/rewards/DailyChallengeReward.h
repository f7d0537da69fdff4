#pragma once

#include "game/modes/rewards/EventReward.h"

namespace Global {

/// One line of the daily-challenge streak table: the tile design handed out when the streak reaches the day.
class DailyChallengeReward {
public:
    int ClaimDay = 0;
    EventReward Reward;

    bool operator==(const DailyChallengeReward&) const = default;

    void Members(JsonMembers& member)
    {
        member("ClaimDay", ClaimDay);
        member("Reward", Reward);
    }
};

} // namespace Global
