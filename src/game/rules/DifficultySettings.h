#pragma once

#include "engine/core/Json.h"

#include <QList>
#include <QString>

/// One point of the bot difficulty curve: a player's recent score and the bot's difficulty for it.
struct BotDifficultySetting {
    int PlayerScore = 0;
    int BotDifficulty = 0;

    void Members(JsonMembers& member)
    {
        member("PlayerScore", PlayerScore);
        member("BotDifficulty", BotDifficulty);
    }
};

/// How much harder or easier a board template makes scoring, as a factor on the player's average.
struct BoardDifficultyExchange {
    QString BoardName; ///< the name text key of a board template
    float ScoreModifier = 1;

    void Members(JsonMembers& member)
    {
        member("BoardName", BoardName);
        member("ScoreModifier", ScoreModifier);
    }
};

/// The client property "DifficultySettings": the bot's difficulty curve and the matchmaker's averages.
struct DifficultySettings {
    static constexpr const char* Key = "DifficultySettings";

    int PlayerLowestScore = 100;
    int PlayerClassicScoreSeed = 100;
    int MatchesStoredForAverageScore = 10;
    int MatchmakingVariance = 50;
    float AverageDeductionPerLoss = 0.1f;
    float AverageIncreasePerWin = 0.1f;
    QList<BotDifficultySetting> BotDifficulty;
    QList<BoardDifficultyExchange> BoardDifficultyExchanges;

    /// The server's record; the built-in table when the server sent none, or the defaults without it.
    static DifficultySettings Current();

    void Members(JsonMembers& member)
    {
        member.WithDefault("PlayerLowestScore", PlayerLowestScore, 100);
        member.WithDefault("PlayerClassicScoreSeed", PlayerClassicScoreSeed, 100);
        member.WithDefault("MatchesStoredForAverageScore", MatchesStoredForAverageScore, 10);
        member.WithDefault("MatchmakingVariance", MatchmakingVariance, 50);
        member.WithDefault("AverageDeductionPerLoss", AverageDeductionPerLoss, 0.1f);
        member.WithDefault("AverageIncreasePerWin", AverageIncreasePerWin, 0.1f);
        member("BotDifficulty", BotDifficulty);
        member("BoardDifficultyExchange", BoardDifficultyExchanges);
    }
};
