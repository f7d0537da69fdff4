#pragma once

#include "analytics/AnalyticsData.h"
#include "game/modes/rewards/EventReward.h"

#include <QList>

// Rules that several events of the catalogue share.
namespace AnalyticsRules {

/// Whether a reward flow that began at `location` ends a match, and whether the player won it: only from the result
/// screens ("MatchComplete", "MatchOutro"), after a match that was neither left incomplete nor declined.
struct MatchEnd {
    bool finishedGame = false;
    bool wonGame = false;
};
MatchEnd MatchEndRule(const QString& location);

/// "DustRewarded", "GemsRewarded", "TicketsRewarded" and "XPRewarded": the sums of those currencies.
void AddRewardSums(AnalyticsData& data, const QList<Global::EventReward>& rewards);

} // namespace AnalyticsRules
