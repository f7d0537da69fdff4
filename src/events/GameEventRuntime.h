#pragma once

#include "game/modes/EventRuntime.h"

/// What the game-mode records ask of the game: the event controller's lists and modes, the leaderboard rooms, the
/// reward catalogue and the player's collection, whether the game plays with its instant board modes, and the
/// current match's room.
class GameEventRuntime : public EventRuntime {
public:
    QList<std::shared_ptr<EventConfigurationBase>> AllEvents() const override;
    QList<std::shared_ptr<EventConfigurationBase>> ActiveEvents() const override;
    QList<std::shared_ptr<EventConfigurationBase>> InactiveEvents() const override;
    EventSettings Settings() const override;
    void CleanEventData(const QString& id) override;
    std::shared_ptr<StandardEventConfiguration> StandardPvpEventConfiguration() const override;
    std::shared_ptr<StandardEventConfiguration> TriplePlayPvpEventConfiguration() const override;
    std::shared_ptr<StandardEventConfiguration> BonusBonanzaPvpEventConfiguration() const override;
    std::shared_ptr<StandardEventConfiguration> SuperHighFivesPvpEventConfiguration() const override;
    std::shared_ptr<StandardEventConfiguration> FoursomeShortPvpEventConfiguration() const override;
    std::optional<DateTime> LeaderboardRoomEnd(const EventConfigurationBase& config, bool eventFinished) const override;

    bool ThemedSetExists(const QString& id) const override;
    bool IsThemedSetCompleted(const QString& id) const override;
    bool UnlockableExists(const QString& id) const override;
    bool UnlockableAcquired(const QString& id) const override;
    bool IsBlast() const override;
    std::optional<CurrentRoomInfo> CurrentRoom() const override;
};
