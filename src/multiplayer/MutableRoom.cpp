#include "multiplayer/MutableRoom.h"

#include "multiplayer/rooms/CommonGameState.h"

MutableRoom::MutableRoom(IRoom& room)
    : id(room.Id()),
      type(room.Type()),
      status(room.Status()),
      visibility(room.Visibility()),
      lastUpdated(room.LastUpdated()),
      created(room.Created()),
      participants(room.Participants()),
      participantHistory(room.ParticipantHistory()),
      gameId(room.GameId()),
      gameType(room.GameType()),
      chatThreadId(room.ChatThreadId())
{
    const std::shared_ptr<IMultiplayerGameState> state = room.GameState();
    if (!state)
        throw Exception("Cannot copy room " + id + ": it has no game state");
    MutableGameState = std::make_shared<MutableMultiplayerGameState>(*state);
}

MutableMultiplayerGameState::MutableMultiplayerGameState(const IMultiplayerGameState& state)
    : MutableCommandInvocationStack(
          std::make_shared<WrappedMutableCommandInvocationStack>(state.CommandInvocationStack())),
      MutableParticipantStates(std::make_shared<WrappedMutableDictionaryParticipantStates>(state.ParticipantStates())),
      _gameMetadata(state.GameMetadata()),
      _genericState(state.GenericState()),
      _state(state.State())
{
}

IMutableGenericPayload& MutableMultiplayerGameState::MutableGenericState()
{
    if (!_genericStateCopied) {
        _genericState = !_genericState || _genericState->Empty()
                            ? std::make_shared<DictionaryGenericPayload>()
                            : std::make_shared<DictionaryGenericPayload>(_genericState->GetPayloadDictionary());
        _genericStateCopied = true;
    }
    return static_cast<IMutableGenericPayload&>(*_genericState);
}

IMutablePayload& MutableMultiplayerGameState::MutableState()
{
    if (!_stateCopied) {
        _state = !_state || _state->Empty() ? std::make_shared<ByteArrayPayload>()
                                            : std::make_shared<ByteArrayPayload>(_state->GetByteArray());
        _stateCopied = true;
    }
    return static_cast<IMutablePayload&>(*_state);
}

MutableParticipantState::MutableParticipantState(const IParticipantState& state) : _userId(state.UserId())
{
    const auto generic = state.GenericState();
    MutableGenericState = !generic || generic->Empty()
                              ? std::make_shared<DictionaryGenericPayload>()
                              : std::make_shared<DictionaryGenericPayload>(generic->GetPayloadDictionary());
    const auto bytes = state.State();
    MutableState = !bytes || bytes->Empty() ? std::make_shared<ByteArrayPayload>()
                                            : std::make_shared<ByteArrayPayload>(bytes->GetByteArray());
}

MutableParticipantState::MutableParticipantState(qint64 userId)
    : MutableGenericState(std::make_shared<DictionaryGenericPayload>()),
      MutableState(std::make_shared<ByteArrayPayload>()),
      _userId(userId)
{
}

WrappedMutableDictionaryParticipantStates::WrappedMutableDictionaryParticipantStates(
    std::shared_ptr<IParticipantStates> states)
    : _wrapped(std::move(states))
{
    Require(_wrapped != nullptr, "Wrap participant states that exist");
}

QList<std::shared_ptr<IParticipantState>> WrappedMutableDictionaryParticipantStates::GetAllParticipantState() const
{
    OrderedMap<qint64, std::shared_ptr<IParticipantState>> all;
    for (const std::shared_ptr<IParticipantState>& state : _wrapped->GetAllParticipantState())
        all.insert(state->UserId(), state);
    for (const auto& [userId, state] : _overrideDictionary)
        all.insert(userId, state);
    return all.values();
}

std::shared_ptr<IParticipantState> WrappedMutableDictionaryParticipantStates::GetParticipantState(qint64 userId) const
{
    if (const auto* found = _overrideDictionary.find(userId))
        return *found;
    return _wrapped->GetParticipantState(userId);
}

std::shared_ptr<MutableParticipantState>
WrappedMutableDictionaryParticipantStates::GetMutableParticipantState(qint64 userId)
{
    if (const auto* found = _overrideDictionary.find(userId))
        return *found;
    const std::shared_ptr<IParticipantState> source = _wrapped->GetParticipantState(userId);
    auto made =
        source ? std::make_shared<MutableParticipantState>(*source) : std::make_shared<MutableParticipantState>(userId);
    _overrideDictionary.insert(userId, made);
    return made;
}
