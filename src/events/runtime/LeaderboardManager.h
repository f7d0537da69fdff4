#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Singleton.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "multiplayer/adapter/MvEventBackend.h"

#include <QMap>

#include <functional>
#include <memory>
#include <optional>

/// The game's service over the leaderboard rooms of highscore and totaliser events: it names the server's
/// leaderboards by event length, finds the player's room of an event, joins it with a first score, raises the stored
/// score only when a match beats it, records a claim, reminds the player before the end, and answers the rank, size
/// and score queries of the screens. The queries read the backend's current rooms and send nothing.
class LeaderboardManager : public Singleton<LeaderboardManager> {
    Q_OBJECT
public:
    LeaderboardManager();

    static LeaderboardManager* getInstance() { return Instance(); }

    const QMap<EventLength, QString>& LeaderboardIdLookupTable() const { return m_leaderboardIdLookupTable; }
    /// The server leaderboard of the event length; empty for a length without one.
    QString GetLeaderboardBaseURL(EventLength eventLength, bool isPublic = false) const;

    // Queries.
    /// The first current event room whose event id is that one; null when none is.
    std::shared_ptr<MvEventRoom> GetRoomFromID(const QString& eventIDFromConfig) const;
    /// The configuration's room; the player's language when `languageCode` is empty.
    std::shared_ptr<MvEventRoom> GetLeaderboard(const EventConfigurationBase* eventConfig, bool eventFinished,
                                                const QString& languageCode = {}) const;
    /// The logged-in player's state in the room.
    static std::optional<MvEventPlayerState> GetMyPlayerState(const MvEventRoom& room);
    std::optional<MvEventPlayerState> GetLeaderboardPlayerState(const EventConfigurationBase* eventConfig,
                                                                bool eventCompleted) const;
    /// 0 without a room or an own state.
    int GetMyScore(const EventConfigurationBase* eventConfig, bool eventCompleted) const;
    /// The player's 1-based rank, highest score first and the room's order among equals; -1 without one.
    int GetMyPosition(const EventConfigurationBase* eventConfig, bool finishedGame) const;
    int GetMyPosition(const QString& eventId) const;
    /// The number of entrants; -1 without a room.
    int GetLeaderboardSize(const EventConfigurationBase* eventConfig, bool finishedGame) const;
    /// The rank that `score` gives the player, counted as GetMyPosition counts: 1 without a room.
    int GetNewPosition(const EventConfigurationBase* eventConfig, qint64 score, bool eventFinished) const;

    // Actions.
    /// Calls back once start-up is complete and the event backend exists.
    void GetAllLeaderboards(std::function<void()> callback);
    /// After a leaderboard match: the match score for a highscore, the stored score plus it for a totaliser.
    void SubmitLeaderboardScore(const EventConfig& eventConfig, qint64 score);
    void SubmitScore(const std::shared_ptr<MvEventRoom>& room, const EventConfig& config, qint64 score);
    void JoinLeaderboard(EventLength eventLength, const EventConfig& eventConfig, qint64 score);
    void SetClaimedReward(const QString& eventId);
    /// Schedules the ending-soon reminder of the event.
    void OnLeaderboardScoreSubmitted(const std::shared_ptr<MvEventRoom>& room, const EventConfig& eventConfig);

    /// Nothing raises it.
    Event<> OnGotRooms;

private:
    static QString RoomEventId(const MvEventRoom& room);
    static QString PlayerLanguage();
    Routine WaitForBackend(std::function<void()> callback);

    QMap<EventLength, QString> m_leaderboardIdLookupTable;
    RoutineHandle _waiting;
};
