#pragma once

#include "engine/core/Log.h"
#include "multiplayer/RoomUtils.h"
#include "multiplayer/TypedRoom.h"
#include "multiplayer/rooms/CommandInvocationStackExtensions.h"
#include "multiplayer/rooms/EventDictionaryState.h"
#include "multiplayer/rooms/MultiplayerEventCommands.h"
#include "multiplayer/rooms/RoundBasedCommands.h"

/// An event room from the client's side.
enum class EventStatus { Ongoing = 0, Ended = 1, Finished = 2 };

/// One entrant of an event room with its state.
template <class TPlayerState>
struct MultiplayerEventParticipant {
    TPlayerState State;
    std::shared_ptr<::RoomParticipant> RoomParticipant;
};

/// The typed view of one event room, in which each entrant writes its own state. Made through make_shared, since a
/// move keeps the object until its answer.
template <class TPlayerState, class TSelf, class TBytePayload>
class MultiplayerEventRoom : public TypedRoom<TSelf> {
public:
    using Callback = typename TypedRoom<TSelf>::Callback;
    using TypedRoom<TSelf>::_room;
    using TypedRoom<TSelf>::_multiplayerMethods;

    MultiplayerEventRoom(MultiplayerMethods& multiplayerMethods, std::shared_ptr<IRoom> room)
        : TypedRoom<TSelf>(multiplayerMethods, std::move(room))
    {
    }

    QString GetRoomId() const { return _room->Id(); }
    /// Null when absent.
    QString GetEventId() const
    {
        const auto metadata = GameState().GameMetadata();
        return metadata ? metadata->ClientParameters()->Get("eventId") : QString();
    }
    EventStatus GetStatus() const
    {
        if (_room->Status() == MultiplayerMethods::FinishedGame)
            return EventStatus::Finished;
        const auto ended = CommandInvocationStackExtensions::GetLastInvocationByPredicateOrNull(
            *GameState().CommandInvocationStack(),
            [](const ICommandInvocation& invocation) { return invocation.Command() == RoundBasedCommands::EndEvent; });
        return ended ? EventStatus::Ended : EventStatus::Ongoing;
    }

    /// Every entrant with a state. An entrant whose state cannot be read is logged and left out, so that one bad
    /// record does not hide the whole leaderboard.
    OrderedMap<qint64, TPlayerState> GetAllPlayerStates() const
    {
        OrderedMap<qint64, TPlayerState> states;
        for (const auto& state : GameState().ParticipantStates()->GetAllParticipantState()) {
            if (!state->State() || state->State()->Empty())
                continue;
            try {
                states.insert(state->UserId(), BytePayloadUtil::FromJson<TPlayerState>(*state->State()));
            } catch (const std::exception& failure) {
                Log::Error("The event state of user {0} in room {1} cannot be read: {2}", state->UserId(), GetRoomId(),
                           QString::fromUtf8(failure.what()));
            }
        }
        return states;
    }
    /// The room's participants that have a state, in the room's order.
    QList<MultiplayerEventParticipant<TPlayerState>> GetAllParticipants() const
    {
        const OrderedMap<qint64, TPlayerState> states = GetAllPlayerStates();
        QList<MultiplayerEventParticipant<TPlayerState>> participants;
        for (const auto& participant : _room->AllParticipants())
            if (const TPlayerState* state = states.find(participant->UserId()))
                participants.append({*state, participant});
        return participants;
    }
    EventDictionaryState GetDictionaryState() const
    {
        const auto state = GameState().GenericState()->template GetPayloadOrNull<EventDictionaryState>();
        if (!state)
            throw Exception("Event room " + GetRoomId() + " has no dictionary state");
        return *state;
    }
    DateTime GetStartedAtTime() const { return multiplayer::Utils::ToDateTime(GetDictionaryState().StartedEventAtUtc); }
    DateTime GetEndTime() const { return multiplayer::Utils::ToDateTime(GetDictionaryState().WillEndEventAtUtc); }
    DateTime GetFinishTime() const { return multiplayer::Utils::ToDateTime(GetDictionaryState().WillFinishAtUtc); }
    TBytePayload GetBytePayload() const { return BytePayloadUtil::FromJson<TBytePayload>(*GameState().State()); }

    /// Shows the predicted state at once; takes the server's room only when asked to.
    void UpdateMyPlayerState(const TPlayerState& playerState, Callback callback = {}, bool updateRoomWithResult = true)
    {
        _multiplayerMethods->InvokeEngineCommands(
            {GetRoomId(), ToInvokedCommands({MultiplayerEventCommands::CreatePlayerUpdateCommand(playerState)})},
            this->Answer(std::move(callback), updateRoomWithResult));
        this->RePoint();
    }
    /// An open event room may be left too.
    void Leave(Callback callback = {})
    {
        _multiplayerMethods->LeaveRoom({GetRoomId(), std::nullopt}, this->Answer(std::move(callback), true));
        this->RePoint();
    }

    /// Equal when both have a room and their ids are equal.
    bool Equals(const MultiplayerEventRoom* other) const
    {
        if (!_room || _room->Id().isNull() || !other || typeid(*other) != typeid(*this) || !other->_room ||
            other->_room->Id().isNull())
            return false;
        return _room->Id() == other->_room->Id();
    }
    size_t GetHashCode() const { return _room ? qHash(_room->Id()) : 0; }

private:
    IMultiplayerGameState& GameState() const
    {
        const auto state = _room ? _room->GameState() : nullptr;
        if (!state)
            throw Exception("The event room has no game state");
        return *state;
    }
};
