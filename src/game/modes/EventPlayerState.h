#pragma once

#include "engine/core/DateTime.h"

#include <QList>
#include <QString>

#include <optional>

/// What the game-mode records need of the player's state and the device's save data, which live above this
/// library. The game provides it through Services; without one, the schedule runs on the device's UTC clock for a
/// new player (which is what the server needs).
class EventPlayerState {
public:
    virtual ~EventPlayerState() = default;

    /// The server's clock, as UTC.
    virtual DateTime ServerTime() const;

    // The private user record.
    /// The player's locale number (preferences.PlayerLocale).
    virtual int PlayerLocale() const { return 0; }
    /// The stored level, counted from 0 (the shown level is one more).
    virtual int CurrentLevel() const { return 0; }
    /// completedGameTutorial: the first tutorial game was played to its end.
    virtual bool CompletedGameTutorial() const { return false; }
    /// eventCompletionAmounts: rounds or completions per event identifier.
    virtual std::optional<int> EventCompletionAmount(const QString&) const { return std::nullopt; }
    /// eventRoundRewarded: the rewarded round numbers.
    virtual QList<int> EventRoundRewarded(const QString&) const { return {}; }
    /// eventCompletionTimes: when the last round of the event was played.
    virtual std::optional<DateTime> EventCompletionTime(const QString&) const { return std::nullopt; }
    /// eventRoundCompletion: whether that round was won.
    virtual bool EventRoundCompletion(const QString&) const { return false; }
    /// journeyCompletions: journeys completed per identifier.
    virtual std::optional<int> JourneyCompletions(const QString&) const { return std::nullopt; }
    /// journeyNeverEndingOrder: the rotation of never-ending journey siblings.
    virtual std::optional<QList<int>> JourneyNeverEndingOrder(const QString&) const { return std::nullopt; }
    virtual void SetJourneyNeverEndingOrder(const QString&, const QList<int>&) {}
    /// Writes the private record to the device and, once the user states are merged, to the server.
    virtual void WriteToDiskAndServer() {}

    // The device's save data.
    virtual int JourneyThemeIndex() const { return 0; }
    /// One day before the device's current time when never saved.
    virtual DateTime JourneyThemeDateTime() const;
    virtual void SaveJourneyThemeIndex(int) {}
    virtual void SaveJourneyDateTime(const DateTime&) {}
    virtual QString LastPlayedPVPEvent() const { return {}; }
    virtual void SaveLastPlayedPvpEvent(const QString&) {}

    /// How many made-up players the local profiles know.
    virtual int BotPlayersCount() const { return 0; }
};

/// The provided one, or a new player's.
EventPlayerState& EventPlayer();
