#pragma once

#include "game/modes/records/EventConfigurationBase.h"
#include "multiplayer/MultiplayerEventBackend.h"
#include "multiplayer/adapter/MvRecords.h"

/// A leaderboard's room, in which every entrant keeps an MvEventPlayerState.
class MvEventRoom : public MultiplayerEventRoom<MvEventPlayerState, MvEventRoom, Unused> {
public:
    using MultiplayerEventRoom::MultiplayerEventRoom;
};

/// Peeks at and joins the rooms of the timed events' leaderboards.
class MvEventBackend : public MultiplayerEventBackend<MvEventPlayerState, MvEventRoom, Unused> {
public:
    using RoomCallback = std::function<void(const std::shared_ptr<MvEventRoom>& room)>;

    explicit MvEventBackend(MultiplayerMethods& multiplayerMethods);
    ~MvEventBackend() override;

    /// Logs a warning and gives null until the application has made one.
    static MvEventBackend* getInstance();

    /// The player's room of that leaderboard, or null when they are in none. A failure is only logged: the
    /// callback is not called.
    void PeekLeaderboard(const QString& leaderboardID, const EventConfigurationBase& eventsConfig,
                         RoomCallback callback);
    /// Joins the leaderboard's room with the player's entry. The configuration must be a leaderboard's; a failure is
    /// only logged.
    void JoinLeaderboard(const QString& leaderboardID, const EventConfigurationBase& eventsConfig,
                         const MvEventPlayerState& playerState, RoomCallback callback);

private:
    static inline MvEventBackend* _instance = nullptr;
};
