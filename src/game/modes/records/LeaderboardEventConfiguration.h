#pragma once

#include "game/modes/assets/MorvaleLeaderboard.h"
#include "game/modes/records/StandardEventConfiguration.h"
#include "game/modes/rewards/LeaderboardConfig.h"

#include <memory>

/// An event ranked on a server leaderboard: a highscore (best score counts) or a totaliser (scores add up).
class LeaderboardEventConfiguration : public StandardEventConfiguration {
public:
    LeaderBoardTypes LeaderboardType = LeaderBoardTypes::BestScore;
    /// The built-in payout table, when the record takes its brackets from one. Never in the JSON.
    std::shared_ptr<MorvaleLeaderboard> Leaderboard;
    std::optional<QList<Global::LeaderboardConfig>> LeaderboardConfigs;
    int MaxPeopleInLeaderboard = 0; ///< players in one leaderboard room

    void Members(JsonMembers& member) override;
    void SetUpForExport() override;
    void SetUpForUseInGame() override;
    /// The end of the server room of the occurrence, or of the occurrence when there is no room.
    std::optional<TimeSpan> GetTimeLeft() const override;
    DateTime GetLeaderboardEndTime(bool eventFinished) const;
    /// Writes the display values that earlier clients read from the record.
    void SetupLegacyDisplaySettings();
};
