#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "multiplayer/RoundStatus.h"

// The game's records inside its rooms, written with the member names as declared.

/// The player as the opponent sees them: the tile design they have equipped.
struct MvPlayer {
    QString TileBack;

    void Members(JsonMembers& member) { member("TileBack", TileBack); }
};

/// One played round: the byte payload of "submit_round".
struct MvRound : IRoundBasedRound {
    QString PlayedWord;
    qint32 Row = 0;
    qint32 Score = 0;
    qint32 ScoreWithMatchBonuses = 0;
    qint32 DrawnTileCount = 0;

    /// The score the server compares: the one with the match bonuses.
    double GetScore() const override { return ScoreWithMatchBonuses; }

    void Members(JsonMembers& member)
    {
        member("PlayedWord", PlayedWord);
        member("Row", Row);
        member("Score", Score);
        member("ScoreWithMatchBonuses", ScoreWithMatchBonuses);
        member("DrawnTileCount", DrawnTileCount);
    }
};

/// An entrant's leaderboard entry.
struct MvEventPlayerState {
    qint64 Score = 0;
    bool ClaimedRewards = false;
    DateTime ClaimTime;

    void Members(JsonMembers& member)
    {
        member("Score", Score);
        member("ClaimedRewards", ClaimedRewards);
        member("ClaimTime", ClaimTime);
    }
};
