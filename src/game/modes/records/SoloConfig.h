#pragma once

#include "engine/core/Json.h"
#include "game/modes/rewards/EventEntryCost.h"
#include "game/modes/rewards/EventReward.h"

#include <QList>

namespace Global {

/// One round of a solo event: a score to reach.
class SoloConfig {
public:
    int ScoreTarget = 100;
    QList<EventReward> Rewards;
    QList<EventEntryCost> EntryCost;           ///< the price of playing the round
    QList<EventEntryCost> PurchaseReEntryCost; ///< the price of trying again after failing
    bool IsCheckpoint = false;

    bool operator==(const SoloConfig&) const = default;

    void Members(JsonMembers& member)
    {
        member.WithDefault("ScoreTarget", ScoreTarget, 100);
        member("Rewards", Rewards);
        member("EntryCost", EntryCost);
        member("PurchaseReEntryCost", PurchaseReEntryCost);
        member("IsCheckpoint", IsCheckpoint);
    }
};

} // namespace Global
