#pragma once

#include "multiplayer/rooms/GameState.h"

/// One room as the rules of its commands see it: its game state to read, and what a rule may change. The client's
/// prediction gives it over a copy of a room and the server over its own room, so both apply the same rules.
class IEngineRoom {
public:
    virtual ~IEngineRoom() = default;
    /// The room's state, its log without the command being applied.
    virtual const IMultiplayerGameState& GetGameState() const = 0;
    virtual QString GetRoomStatus() const = 0;
    virtual void SetRoomStatus(const QString& status) = 0;
    /// The room's own dictionary state, changeable.
    virtual IMutableGenericPayload& MutableGenericState() = 0;
    /// A participant's byte state, changeable; made empty for a user who has none.
    virtual IMutablePayload& MutableParticipantState(qint64 userId) = 0;

    /// A server parameter of the room's metadata, or null.
    QString GetServerParameter(const QString& key) const;
    QString GetClientParameter(const QString& key) const;
};
