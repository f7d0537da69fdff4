#include "multiplayer/RoomFromBrisolConnector.h"

#include "multiplayer/RoomUtils.h"
#include "multiplayer/rooms/JsonMultiplayerGameState.h"

namespace {

QList<std::shared_ptr<RoomParticipant>> ToParticipants(const QList<MultiplayerRoomParticipant>& records)
{
    QList<std::shared_ptr<RoomParticipant>> participants;
    for (const MultiplayerRoomParticipant& record : records)
        participants.append(std::make_shared<RoomParticipant>(record));
    return participants;
}

} // namespace

QList<std::shared_ptr<RoomParticipant>> JoinParticipants(const QList<std::shared_ptr<RoomParticipant>>& participants,
                                                         const QList<std::shared_ptr<RoomParticipant>>& history)
{
    QList<std::shared_ptr<RoomParticipant>> all = participants;
    QSet<qint64> current;
    for (const auto& participant : participants)
        current.insert(participant->UserId());
    for (const auto& participant : history)
        if (!current.contains(participant->UserId()))
            all.append(participant);
    return all;
}

RoomFromBrisolConnector::RoomFromBrisolConnector(const MultiplayerRoom& record)
    : _id(record.id),
      _type(record.type),
      _status(record.roomStatus),
      _visibility(record.visibility),
      _gameId(record.gameId),
      _gameType(record.gameType),
      _lastUpdated(multiplayer::Utils::ToDateTime(record.lastUpdatedInUtc)),
      _created(multiplayer::Utils::ToDateTime(record.createdInUtc)),
      _participants(ToParticipants(record.participants)),
      _participantHistory(ToParticipants(record.participantHistory)),
      _chatThreadId(record.chatThreadId)
{
    Require(record.gameState != nullptr, "Give a room view a record with a game state");
    _allParticipants = JoinParticipants(_participants, _participantHistory);
    const QString json = record.gameState->json;
    if (json.isNull()) {
        _gameStateLoader = [] { return nullptr; };
        return;
    }
    const QString digest = record.gameState->md5Hex;
    _gameStateLoader = [json, digest]() -> std::shared_ptr<IMultiplayerGameState> {
        // A text without a digest cannot be shared safely: it is parsed for this view alone.
        if (digest.isEmpty())
            return JsonMultiplayerGameState::FromJson(json.toUtf8());
        auto& cache = GameStateCache();
        if (const auto found = cache.find(digest); found != cache.end())
            return *found;
        std::shared_ptr<IMultiplayerGameState> parsed = JsonMultiplayerGameState::FromJson(json.toUtf8());
        cache.insert(digest, parsed);
        return parsed;
    };
}

std::shared_ptr<IMultiplayerGameState> RoomFromBrisolConnector::GameState()
{
    if (!_gameStateLoaded) {
        _gameState = _gameStateLoader();
        _gameStateLoaded = true;
    }
    return _gameState;
}

void RoomFromBrisolConnector::Dispose()
{
    GameStateCache().clear();
    _gameState = nullptr;
    _gameStateLoaded = false;
}

QHash<QString, std::shared_ptr<IMultiplayerGameState>>& RoomFromBrisolConnector::GameStateCache()
{
    static QHash<QString, std::shared_ptr<IMultiplayerGameState>> cache;
    return cache;
}
