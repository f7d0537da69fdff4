#pragma once

#include "engine/core/DateTime.h"
#include "multiplayer/RoomParticipant.h"

#include <QList>

#include <memory>
#include <optional>

/// A room as everyone reads it: a view of a server room, or a predicted copy of one.
class IRoom {
public:
    virtual ~IRoom() = default;
    virtual QString Id() const = 0;
    virtual QString Type() const = 0;
    /// "finished" for a finished game.
    virtual QString Status() const = 0;
    virtual QString Visibility() const = 0;
    /// Local time.
    virtual DateTime LastUpdated() const = 0;
    virtual DateTime Created() const = 0;
    virtual QList<std::shared_ptr<RoomParticipant>> Participants() const = 0;
    virtual QList<std::shared_ptr<RoomParticipant>> ParticipantHistory() const = 0;
    /// The current participants, then those of the history who are not current.
    virtual QList<std::shared_ptr<RoomParticipant>> AllParticipants() const = 0;
    virtual QString GameId() const = 0;
    /// Chooses the prediction engine: "round_based", "recorded_round_based" or "event_multiplayer".
    virtual QString GameType() const = 0;
    virtual std::optional<qint64> ChatThreadId() const = 0;
    /// Null when the room has none.
    virtual std::shared_ptr<IMultiplayerGameState> GameState() = 0;
};

/// The current participants, then each history participant whose user id is not among them.
QList<std::shared_ptr<RoomParticipant>> JoinParticipants(const QList<std::shared_ptr<RoomParticipant>>& participants,
                                                         const QList<std::shared_ptr<RoomParticipant>>& history);
