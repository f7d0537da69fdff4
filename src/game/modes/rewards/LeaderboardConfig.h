#pragma once

#include "game/modes/rewards/EventReward.h"

#include <QList>

namespace Global {

/// One payout bracket: the finishing places from best to worst, both included (a smaller number is a better place).
class LeaderboardConfig {
public:
    int PayoutBestPosition = 0;
    int PayoutWorstPosition = 0;
    QList<EventReward> Rewards;

    bool operator==(const LeaderboardConfig&) const = default;

    void Members(JsonMembers& member)
    {
        member("PayoutBestPosition", PayoutBestPosition);
        member("PayoutWorstPosition", PayoutWorstPosition);
        member("Rewards", Rewards);
    }
};

} // namespace Global
