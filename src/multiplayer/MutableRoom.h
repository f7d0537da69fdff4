/*
 * Gives prediction code a room whose fields can be written directly while readers still see it
 * through IRoom. The getters return the public fields as they stand, so a write to a field shows
 * in the next read.
 */
#pragma once

#include "multiplayer/IRoom.h"
#include "multiplayer/MutableMultiplayerGameState.h"

/// A copy of a room that a prediction changes. It costs its participant lists; the game state is wrapped.
class MutableRoom : public IRoom {
public:
    /// Throws when the room has no game state.
    explicit MutableRoom(IRoom& room);

    QString Id() const override { return id; }
    QString Type() const override { return type; }
    QString Status() const override { return status; }
    QString Visibility() const override { return visibility; }
    DateTime LastUpdated() const override { return lastUpdated; }
    DateTime Created() const override { return created; }
    QList<std::shared_ptr<RoomParticipant>> Participants() const override { return participants; }
    QList<std::shared_ptr<RoomParticipant>> ParticipantHistory() const override { return participantHistory; }
    // Joined anew at each call, unlike a cached list, because either list may have changed since
    // the last one.
    QList<std::shared_ptr<RoomParticipant>> AllParticipants() const override
    {
        return JoinParticipants(participants, participantHistory);
    }
    QString GameId() const override { return gameId; }
    QString GameType() const override { return gameType; }
    std::optional<qint64> ChatThreadId() const override { return chatThreadId; }
    // Hands out the same object that MutableGameState points to, so a caller holding the result
    // sees later changes to that state.
    std::shared_ptr<IMultiplayerGameState> GameState() override { return MutableGameState; }

    QString id, type, status, visibility;
    DateTime lastUpdated, created;
    QList<std::shared_ptr<RoomParticipant>> participants, participantHistory;
    QString gameId, gameType;
    std::optional<qint64> chatThreadId;
    std::shared_ptr<MutableMultiplayerGameState> MutableGameState;
};
