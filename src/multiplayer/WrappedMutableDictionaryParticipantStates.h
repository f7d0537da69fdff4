#pragma once

#include "multiplayer/MutableParticipantState.h"

/// Participant states of which some were made changeable, in front of the unchanged source.
class WrappedMutableDictionaryParticipantStates : public IParticipantStates {
public:
    explicit WrappedMutableDictionaryParticipantStates(std::shared_ptr<IParticipantStates> states);

    /// The source's states in their order, each replaced by its override; then overrides of users the source lacks.
    QList<std::shared_ptr<IParticipantState>> GetAllParticipantState() const override;
    std::shared_ptr<IParticipantState> GetParticipantState(qint64 userId) const override;
    /// Made on first call, from the source's state or empty, and kept.
    std::shared_ptr<MutableParticipantState> GetMutableParticipantState(qint64 userId);

private:
    std::shared_ptr<IParticipantStates> _wrapped;
    OrderedMap<qint64, std::shared_ptr<MutableParticipantState>> _overrideDictionary;
};
