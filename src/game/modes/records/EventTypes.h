#pragma once

#include "game/rules/SwapTypes.h"

// The small enumerations of game modes and events. All are stored as integers.

/// The kind of a configuration record; it selects the record's class.
enum class EventGameType {
    Standard = 0,
    Leaderboard = 1,
    Ladder = 2, ///< a showdown
    Solo = 3,
    Journey = 4,
    DailyChallenge = 5,
    None = 6,
};

/// Only the name matters: it is part of every event identifier. The length itself comes from the dates.
enum class EventLength {
    Daily = 0,
    SixHour = 1,
    Weekly = 2,
    BiWeekly = 3,
    Monthly = 4,
    Test = 5,
    Hourly = 6,
    HalfDay = 7,
    TwoDays = 8,
    ThreeDays = 9,
};

enum class OpponentType {
    None = 0,
    Bot = 1,
    Human = 2,
};

enum class TimeLimitTypes {
    None = 0,
    Game = 1,
    Round = 2,
};

/// How a leaderboard counts: a player's best score (highscore) or the sum of the scores (totaliser).
enum class LeaderBoardTypes {
    None = 0,
    BestScore = 1,
    AdditiveScore = 2,
};

/// The kind of one journey round.
enum class GamePlayType {
    None = 0,
    ScoreTarget = 1,
    Bot = 2,
    Instant = 3, ///< against another player's recorded game
    Classic = 4,
};

/// The placement kind of the advertisement shown after a match.
enum class InterstitialGameType {
    None = 0,
    Showdown = 1,
    Blitz = 2,
    Highscore = 3,
    Totaliser = 4,
    Instant = 5,
    Classic = 6,
};

/// How an event is displayed.
enum class MVEventType {
    None = 0,
    Highscore = 1,
    Showdown = 2,
    Blitz = 3,
    Totaliser = 4,
    Solo = 5,
    Journey = 6,
};

/// The look of a journey's map. Values above Ocean count as generic.
enum class JourneysTheme {
    None = 0,
    SkyGarden = 1,
    Birthday = 2,
    CityNight = 3,
    CountryRoads = 4,
    Christmas = 5,
    Valentines = 6,
    Easter = 7,
    TuttiFrutti = 8,
    CafeDreams = 9,
    Summer = 10,
    Ocean = 11,
};

/// Where a journey round's node sits on the map.
enum class NodeLocation {
    None = 0,
    Left = 1,
    Right = 2,
    Final = 3,
    Start = 4,
};

/// The label on a showdown round's card.
enum class ShowdownDifficulty {
    None = 0,
    VeryEasy = 1,
    Easy = 2,
    Medium = 3,
    Hard = 4,
    VeryHard = 5,
};
