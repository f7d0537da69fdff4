#pragma once

#include "game/modes/rewards/EventReward.h"

#include <QList>

namespace Global {

/// The payout of one finishing place, or of it and every place below.
class LeaderboardReward {
public:
    int LeaderboardPosition = 0;
    QList<EventReward> Rewards;
    bool PayoutAllBelow = false;

    bool operator==(const LeaderboardReward&) const = default;

    void Members(JsonMembers& member)
    {
        member("LeaderboardPosition", LeaderboardPosition);
        member("Rewards", Rewards);
        member("PayoutAllBelow", PayoutAllBelow);
    }
};

} // namespace Global
