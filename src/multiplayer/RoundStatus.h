#pragma once

#include <QtGlobal>

/// A round-based room from the local player's side.
enum class RoundStatus {
    NextRoundPlayable = 0,
    WaitingForOpponent = 1,
    Finished = 2,
    /// Finished with fewer than two current participants: the invitation was declined or never accepted.
    Declined = 3,
};

/// One player's state in a round-based room.
enum class PlayerStatus {
    Active = 0,
    Resigned = 1,
    TimedOut = 2,
    /// Has not joined a live room.
    None = 3,
};

/// A round record: its score is what the server compares.
class IRoundBasedRound {
public:
    virtual ~IRoundBasedRound() = default;
    virtual double GetScore() const = 0;
};

/// One submitted round.
template <class TRoundPayload>
struct Round {
    explicit Round(TRoundPayload roundPayload) : RoundPayload(std::move(roundPayload)) {}
    TRoundPayload RoundPayload;
};
