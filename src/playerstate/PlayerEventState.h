/*
 * Declares the game modes' view of the player, implemented by forwarding to the user record,
 * server clock, save data and local profiles. The event queries take an event id, and those
 * returning an optional give no value when the record has no entry for it.
 */
#pragma once

#include "game/modes/EventPlayerState.h"

/// What the game modes read and write of the player's records, the server clock and the device's save data.
class PlayerEventState : public EventPlayerState {
public:
    DateTime ServerTime() const override;
    int PlayerLocale() const override;
    int CurrentLevel() const override;
    bool CompletedGameTutorial() const override;
    std::optional<int> EventCompletionAmount(const QString& eventId) const override;
    // Empty when the event has no entry.
    QList<int> EventRoundRewarded(const QString& eventId) const override;
    std::optional<DateTime> EventCompletionTime(const QString& eventId) const override;
    // False when the event has no entry.
    bool EventRoundCompletion(const QString& eventId) const override;
    std::optional<int> JourneyCompletions(const QString& eventId) const override;
    std::optional<QList<int>> JourneyNeverEndingOrder(const QString& eventId) const override;
    // Takes effect in memory; WriteToDiskAndServer stores it.
    void SetJourneyNeverEndingOrder(const QString& eventId, const QList<int>& order) override;
    void WriteToDiskAndServer() override;

    // From here to the last PVP event, values live in the device's save data and do not need
    // WriteToDiskAndServer.
    int JourneyThemeIndex() const override;
    DateTime JourneyThemeDateTime() const override;
    void SaveJourneyThemeIndex(int index) override;
    void SaveJourneyDateTime(const DateTime& time) override;
    QString LastPlayedPVPEvent() const override;
    void SaveLastPlayedPvpEvent(const QString& name) override;

    int BotPlayersCount() const override;
};
