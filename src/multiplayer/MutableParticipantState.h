#pragma once

#include "multiplayer/rooms/GameState.h"

/// A participant's state that a prediction may change: its own copies of the payloads.
class MutableParticipantState : public IParticipantState {
public:
    explicit MutableParticipantState(const IParticipantState& state);
    /// Empty payloads.
    explicit MutableParticipantState(qint64 userId);

    qint64 UserId() const override { return _userId; }
    std::shared_ptr<IGenericPayload> GenericState() const override { return MutableGenericState; }
    std::shared_ptr<IPayload> State() const override { return MutableState; }

    std::shared_ptr<IMutableGenericPayload> MutableGenericState;
    std::shared_ptr<IMutablePayload> MutableState;

private:
    qint64 _userId = 0;
};
