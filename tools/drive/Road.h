#pragma once

#include "Driver.h"

#include <QList>
#include <QString>

#include <optional>

/// The places of a new player's road, in the order a new player meets them: the terms, the guided first game, the
/// bot game with its starter gems, its result, home with the level-up, the first-chapter tutorial, Play, an instant
/// match and its rewards. Done is home with the Play button free and the road behind.
enum class RoadStop {
    Terms,
    FirstGame,
    FirstGameDone,
    BotGems,
    BotGame,
    BotResult,
    LevelUp,
    Chapter,
    LevelTree,
    Play,
    Match,
    MatchResult,
    Rewards,
    Done,
};

/// Plays the road by what the screen shows: each call recognises the stop on screen and does there what a player
/// does, once. The bot game is won, or lost by skipping its rounds. A run killed anywhere on it can go on from what
/// the next launch shows.
class Road {
public:
    /// The games counted once the road's instant match is over; the guided first game is not one of them.
    static constexpr int GamesOfTheRoad = 2;

    explicit Road(bool loseBotGame) : _lose(loseBotGame) {}

    static QString NameOf(RoadStop stop);
    static std::optional<RoadStop> Named(const QString& name);
    /// Our turn with the hand dealt and nothing moving.
    static bool OurHandIsReady();
    static bool Blocking();

    /// The stop on screen, if the screen shows one; none while something loads or moves.
    std::optional<RoadStop> Where();
    /// Does at the stop what a player does there.
    void Act(RoadStop stop);
    /// Goes on until `last` or a stop after it shows. Every stop met is listed once, in order; false when nothing
    /// on screen could be acted on for a minute of game time, or after `seconds`.
    bool GoTo(RoadStop last, double seconds = 1200);
    /// The stops met, by name.
    QString Met() const;

    const QString& Screen() const { return _screen; }
    Driver& driver() { return _driver; }

    QList<RoadStop> met;
    qint64 gemsAfterTheGift = 0;
    std::optional<bool> botGameWon;

private:
    bool Says(const QString& keyOrText) const;
    void TapTheGuide();
    bool Shoot(RoadStop stop);
    void FollowTheGuide();
    void PlayARound();
    void SkipTheRound();
    static bool DustBeingExplained();
    void FollowTheDustHint();

    bool _lose;
    Driver _driver;
    QString _screen;
};
