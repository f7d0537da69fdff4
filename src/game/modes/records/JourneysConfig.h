#pragma once

#include "engine/core/Json.h"
#include "game/modes/records/EventTypes.h"
#include "game/modes/rewards/EventEntryCost.h"
#include "game/modes/rewards/EventReward.h"

#include <QList>

namespace Global {

/// One round of a journey: a node on its map.
class JourneysConfig {
public:
    ::GamePlayType GamePlayType = ::GamePlayType::None;
    int ScoreTarget = 100;
    float AIDifficulty = 0.5f;    ///< the opponent's skill in Bot rounds
    int MatchMakingVariance = 10; ///< the allowed spread of opponent quality in Instant rounds
    float VictoryWaitTimeInMinutes = 60;
    float DefeatWaitTimeInMinutes = 10;
    bool DisplayReward = false;
    QList<EventReward> Rewards;
    QList<EventReward> DefeatRewards;
    QList<EventEntryCost> EntryCost;
    bool IsCheckpoint = true;
    bool PurchaseReEntry = false;
    QList<EventEntryCost> ReEntryCost; ///< the price at which a failed player may buy a retry
    ::NodeLocation NodeLocation = ::NodeLocation::Left;

    bool operator==(const JourneysConfig&) const = default;

    void Members(JsonMembers& member)
    {
        member("GamePlayType", GamePlayType);
        member.WithDefault("ScoreTarget", ScoreTarget, 100);
        member.WithDefault("AIDifficulty", AIDifficulty, 0.5f);
        member.WithDefault("MatchMakingVariance", MatchMakingVariance, 10);
        member.WithDefault("VictoryWaitTimeInMinutes", VictoryWaitTimeInMinutes, 60);
        member.WithDefault("DefeatWaitTimeInMinutes", DefeatWaitTimeInMinutes, 10);
        member("DisplayReward", DisplayReward);
        member("Rewards", Rewards);
        member("DefeatRewards", DefeatRewards);
        member("EntryCost", EntryCost);
        member.WithDefault("IsCheckpoint", IsCheckpoint, true);
        member("PurchaseReEntry", PurchaseReEntry);
        member("ReEntryCost", ReEntryCost);
        // Left is what a missing member reads as, so None is written and survives the trip.
        member.WithDefault("NodeLocation", NodeLocation, ::NodeLocation::Left);
    }
};

} // namespace Global
