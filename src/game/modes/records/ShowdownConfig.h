#pragma once

#include "engine/core/Json.h"
#include "game/modes/records/EventTypes.h"
#include "game/modes/rewards/EventReward.h"

#include <QList>
#include <QString>

namespace Global {

/// One round of a showdown. Members equal to their new value are left out of the JSON, so they read back the same.
class ShowdownConfig {
public:
    float VictoryWaitTimeInMinutes = 60; ///< before the next round, after this one was won
    float DefeatWaitTimeInMinutes = 10;  ///< before this round may be tried again
    float AIDifficulty = 0.5f;           ///< 0 to 100, handed straight to the bot
    ShowdownDifficulty DifficultyTag = ShowdownDifficulty::None;
    /// The reward picture's resource path, such as "EventResources/Chest".
    QString RewardSpritePath;
    QList<EventReward> Rewards;

    bool operator==(const ShowdownConfig&) const = default;

    void Members(JsonMembers& member)
    {
        member.WithDefault("VictoryWaitTimeInMinutes", VictoryWaitTimeInMinutes, 60);
        member.WithDefault("DefeatWaitTimeInMinutes", DefeatWaitTimeInMinutes, 10);
        member.WithDefault("AIDifficulty", AIDifficulty, 0.5f);
        member("DifficultyTag", DifficultyTag);
        member("BackgroundSpritePath", RewardSpritePath);
        member("Rewards", Rewards);
    }
};

} // namespace Global
