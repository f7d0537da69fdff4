#pragma once

#include "multiplayer/WrappedMutableCommandInvocationStack.h"
#include "multiplayer/WrappedMutableDictionaryParticipantStates.h"

/// A game state that a prediction may change without touching its source: the log and participant states are
/// wrapped, and the room's payloads are copied when a changeable form is first asked for.
class MutableMultiplayerGameState : public IMultiplayerGameState {
public:
    explicit MutableMultiplayerGameState(const IMultiplayerGameState& state);

    std::shared_ptr<IGameMetadata> GameMetadata() const override { return _gameMetadata; }
    std::shared_ptr<IGenericPayload> GenericState() const override { return _genericState; }
    std::shared_ptr<IPayload> State() const override { return _state; }
    std::shared_ptr<ICommandInvocationStack> CommandInvocationStack() const override
    {
        return MutableCommandInvocationStack;
    }
    std::shared_ptr<IParticipantStates> ParticipantStates() const override { return MutableParticipantStates; }

    IMutableGenericPayload& MutableGenericState();
    IMutablePayload& MutableState();

    std::shared_ptr<WrappedMutableCommandInvocationStack> MutableCommandInvocationStack;
    std::shared_ptr<WrappedMutableDictionaryParticipantStates> MutableParticipantStates;

private:
    std::shared_ptr<IGameMetadata> _gameMetadata;
    std::shared_ptr<IGenericPayload> _genericState;
    bool _genericStateCopied = false;
    std::shared_ptr<IPayload> _state;
    bool _stateCopied = false;
};
