#pragma once

#include "connector/wire/records/multiplayer/MultiplayerRoom.h"
#include "multiplayer/IRoom.h"

#include <QHash>

#include <functional>

/// The read-only view of a room record as the server sent it. Its game state is parsed when first read, and views
/// of the same state share one parsed object, which nobody may change.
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

    /// Parsed states by the digest that the server gave their text.
    static QHash<QString, std::shared_ptr<IMultiplayerGameState>>& GameStateCache();

private:
    QString _id, _type, _status, _visibility, _gameId, _gameType;
    DateTime _lastUpdated, _created;
    QList<std::shared_ptr<RoomParticipant>> _participants, _participantHistory, _allParticipants;
    std::optional<qint64> _chatThreadId;
    std::function<std::shared_ptr<IMultiplayerGameState>()> _gameStateLoader;
    std::shared_ptr<IMultiplayerGameState> _gameState;
    bool _gameStateLoaded = false;
};
