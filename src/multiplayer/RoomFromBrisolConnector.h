#pragma once

#include "connector/wire/records/multiplayer/MultiplayerRoom.h"
#include "multiplayer/IRoom.h"

#include <QHash>

#include <memory>

/// The read-only view of a room record as the server sent it. Its game state is parsed when first read, and views
/// of the same state share one parsed object, which nobody may change. A parsed state is kept while a view of it
/// lives, so the rooms that a refresh lists again find theirs, and the states that no view shows any more go.
class RoomFromBrisolConnector : public IRoom {
public:
    /// The record must carry a game-state record.
    explicit RoomFromBrisolConnector(const MultiplayerRoom& record);

    QString Id() const override { return _id; }
    QString Type() const override { return _type; }
    QString Status() const override { return _status; }
    QString Visibility() const override { return _visibility; }
    DateTime LastUpdated() const override { return _lastUpdated; }
    DateTime Created() const override { return _created; }
    QList<std::shared_ptr<RoomParticipant>> Participants() const override { return _participants; }
    QList<std::shared_ptr<RoomParticipant>> ParticipantHistory() const override { return _participantHistory; }
    QList<std::shared_ptr<RoomParticipant>> AllParticipants() const override { return _allParticipants; }
    QString GameId() const override { return _gameId; }
    QString GameType() const override { return _gameType; }
    std::optional<qint64> ChatThreadId() const override { return _chatThreadId; }
    /// Throws JsonError when the text cannot be read; the next read tries again.
    std::shared_ptr<IMultiplayerGameState> GameState() override;

    /// Empties the shared parsed states and makes this view parse its own again.
    void Dispose();

    /// How many states, by the digest that the server gave their text, the views that live now share.
    static qsizetype SharedStates();

private:
    /// The parsed state of one digest, shared by every view of it.
    struct SharedState {
        std::shared_ptr<IMultiplayerGameState> parsed;
    };
    /// The shared slot of the digest, made when no view holds one.
    static std::shared_ptr<SharedState> ShareState(const QString& digest);
    /// The parsed states by the digest that the server gave their text, held weakly: a parsed state lives as long
    /// as a view of it, and Dispose empties the table.
    static QHash<QString, std::weak_ptr<SharedState>>& GameStateCache();

    QString _id, _type, _status, _visibility, _gameId, _gameType;
    DateTime _lastUpdated, _created;
    QList<std::shared_ptr<RoomParticipant>> _participants, _participantHistory, _allParticipants;
    std::optional<qint64> _chatThreadId;
    QString _json, _digest;
    std::shared_ptr<SharedState> _shared;
    std::shared_ptr<IMultiplayerGameState> _gameState;
    bool _gameStateLoaded = false;
};
