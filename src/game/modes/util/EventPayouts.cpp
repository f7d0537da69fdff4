/*
 * Finds the payout bracket that covers a leaderboard place, and the rewards it pays.
 */
#include "game/modes/util/EventUtil.h"

namespace EventUtil {

// Both ends count: with brackets 1 to 1 and 2 to 5, place 5 finds the second and place 6 none. The
// result points into configs and must not outlive it.
const Global::LeaderboardConfig* GetLeaderboardConfigForPosition(int position,
                                                                 const QList<Global::LeaderboardConfig>& configs)
{
    for (const Global::LeaderboardConfig& bracket : configs)
        if (bracket.PayoutBestPosition <= position && position <= bracket.PayoutWorstPosition)
            return &bracket;
    return nullptr;
}

QList<Global::EventReward> GetLeaderboardRewardForPosition(int position,
                                                           const QList<Global::LeaderboardConfig>& configs)
{
    const Global::LeaderboardConfig* bracket = GetLeaderboardConfigForPosition(position, configs);
    return bracket ? bracket->Rewards : QList<Global::EventReward>();
}

} // namespace EventUtil
