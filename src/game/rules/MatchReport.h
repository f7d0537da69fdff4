#pragma once

#include "engine/core/Json.h"
#include "game/modes/records/EventTypes.h"
#include "game/rules/DictionaryCode.h"

#include <QList>
#include <QString>

#include <optional>

// The kinds that a report stores as numbers. The process-wide model names them too; the numbers are fixed here
// because stored reports hold them.

enum class MatchType {
    standAloneOnline = 0,
    standAloneOffline = 1,
    eventOffline = 2,
    eventOnline = 3,
};

/// Where a match was started from, for analytics.
enum class StartLocation {
    HomeScreen = 0,
    SocialScreen = 1,
    MoreGamesPopup = 2,
    GameLaunch = 3,
    DynamicLink = 4,
    CreateGameSlide = 5,
    OutroScreen = 6,
    Tutorial = 7,
    EventScreen = 8,
    AddedFriendPopup = 9,
    StatsScreen = 10,
};

/// How a match was started, for analytics.
enum class StartState {
    Regular = 0,
    Rematch = 1,
    JustForYou = 2,
    Random = 3,
    Accept = 4,
    Continue = 5,
};

enum class CompletionType {
    incomplete = 0,
    declined = 1,
    resignation = 2,
    serverTimeOut = 3,
    pointsVictory = 4,
    tiebreakerVictory = 5,
};

/// One played round.
class RoundData {
public:
    QString Word; ///< null for a skipped round
    int Score = 0;
    int Row = -1;            ///< the row on the card; -1 when the round was skipped
    int DrawnTileCount = -1; ///< tiles drawn from the pot in the round; -1 when not recorded

    bool operator==(const RoundData&) const = default;

    void Members(JsonMembers& member)
    {
        member("Word", Word);
        member("Score", Score);
        member("Row", Row);
        member("DrawnTileCount", DrawnTileCount);
    }
};

/// The daily challenge's hint in force.
class HintData {
public:
    QString Word;
    int Row = -1;
    int RevealCount = 0; ///< letters revealed

    bool operator==(const HintData&) const = default;

    void Members(JsonMembers& member)
    {
        member("Word", Word);
        member("Row", Row);
        member("RevealCount", RevealCount);
    }
};

/// The device's record of one match: what it takes to show and resume it, and at the end its result. All active
/// reports are stored together on the device; every member is written, absent texts and hint as null.
class MatchReport {
public:
    /// The lowest Version that the home screen keeps; every report made now has it.
    static constexpr int MinimumVersion = 24;

    int Version = -1;
    ::MatchType MatchType = ::MatchType::standAloneOnline;
    QString RoomId;
    float AIDifficulty = 0;
    int MasterSeed = 0; ///< seeds the board and both letter sequences
    qint64 ChallengerUserId = 0;
    StartLocation AnalyticsGameStartLocation = StartLocation::HomeScreen;
    StartState AnalyticsGameStartState = StartState::Regular;
    QString AnalyticsBannerName;
    int AnalyticsBannerPosition = -1;
    float TimeRemaining = 0;     ///< seconds
    QString CurrentLetters = ""; ///< the letters in hand when the match was left
    int TilesDrawnThisRound = 0;
    int SwapsUsed = 0;
    int SwapsUsedThisRound = 0;
    int SwapsRewardedVideoThisRound = 0;
    int SwapsBoughtThisRound = 0;
    int TotalSwapsUsed = 0;
    int TotalHintsUsed = 0;
    int TotalSwapsBought = 0;
    int TotalSwapsRewardedVideo = 0;
    float CumulativeMatchTime = 0;
    float MatchTime = 0;
    ::CompletionType CompletionType = ::CompletionType::incomplete;
    qint64 WinnerId = 0;
    ::DictionaryCode DictionaryCode = ::DictionaryCode::en;
    int TotalScore1 = 0; ///< the local player's, with the all-rows bonus when reached
    int TotalScore2 = 0; ///< the opponent's
    bool HasDicaro1 = false;
    bool HasDicaro2 = false;
    QList<RoundData> RoundData1; ///< the local player's rounds
    QList<RoundData> RoundData2; ///< the opponent's
    std::optional<HintData> CurrentHint;
    bool WatchedRewardedAd = false;
    OpponentType Opponent = OpponentType::None;

    bool IsMatchTypeEvent() const
    {
        return MatchType == ::MatchType::eventOffline || MatchType == ::MatchType::eventOnline;
    }

    bool operator==(const MatchReport&) const = default;

    void Members(JsonMembers& member);
};
