/*
 * Builds a room view from a server record and delays parsing the game state until GameState is
 * called. The constructor takes a shared slot for the state's digest, the first view to read
 * parses into that slot, and later views of the digest pick up the same object. The static table
 * only finds slots; the views own them, and the last one to go removes the entry.
 */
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

// Current members come first, then those from the history whose user id is not current. Members 1
// and 2 with a history of 2 and 3 give 1, 2, 3, and for user 2 the current entry is the one kept.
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
    // Checked before the first use of the game-state record below.
    Require(record.gameState != nullptr, "Give a room view a record with a game state");
    _allParticipants = JoinParticipants(_participants, _participantHistory);
    _json = record.gameState->json;
    _digest = record.gameState->md5Hex;
    // A text without a digest cannot be shared safely: it is parsed for this view alone.
    if (!_json.isNull() && !_digest.isEmpty())
        _shared = ShareState(_digest);
}

std::shared_ptr<IMultiplayerGameState> RoomFromBrisolConnector::GameState()
{
    if (_gameStateLoaded)
        return _gameState;
    // A null text gives a null state, and this too counts as loaded.
    if (_json.isNull())
        _gameState = nullptr;
    else if (!_shared)
        _gameState = JsonMultiplayerGameState::FromJson(_json.toUtf8());
    else {
        if (!_shared->parsed)
            _shared->parsed = JsonMultiplayerGameState::FromJson(_json.toUtf8());
        _gameState = _shared->parsed;
    }
    // Set only after parsing has succeeded. When FromJson throws, both this flag and the slot's
    // parsed state stay unset, which is what lets the next read try again.
    _gameStateLoaded = true;
    return _gameState;
}

// Other living views keep the slots and states they already hold; only the table forgets them.
// This view then enters a new slot for its digest, which later views of that digest will share.
void RoomFromBrisolConnector::Dispose()
{
    GameStateCache().clear();
    _gameState = nullptr;
    _gameStateLoaded = false;
    if (_shared)
        _shared = ShareState(_digest);
}

// Counts slots, so a state that no view has read yet is included, while states without a digest
// are not.
qsizetype RoomFromBrisolConnector::SharedStates()
{
    return GameStateCache().size();
}

QHash<QString, std::weak_ptr<RoomFromBrisolConnector::SharedState>>& RoomFromBrisolConnector::GameStateCache()
{
    // Never destroyed, so that views that outlive the statics at exit can still leave it.
    static auto* table = new QHash<QString, std::weak_ptr<SharedState>>;
    return *table;
}

std::shared_ptr<RoomFromBrisolConnector::SharedState> RoomFromBrisolConnector::ShareState(const QString& digest)
{
    auto& table = GameStateCache();
    if (const auto found = table.constFind(digest); found != table.cend())
        if (auto shared = found->lock())
            return shared;
    // The last view of a digest takes its slot out of the table, unless a newer slot took its place.
    std::shared_ptr<SharedState> shared(new SharedState, [digest](SharedState* state) {
        // The count has already dropped to zero when this runs, so the view's own entry shows as
        // expired. An entry that is still alive belongs to a slot made after Dispose and must
        // stay.
        auto& all = GameStateCache();
        if (const auto found = all.find(digest); found != all.end() && found->expired())
            all.erase(found);
        delete state;
    });
    table.insert(digest, shared);
    return shared;
}
