#pragma once

#include "multiplayer/RoundBasedRoom.h"
#include "multiplayer/adapter/MvRecords.h"

/// A word-game match in a round-based room.
class MvRoom : public RoundBasedRoom<MvPlayer, MvRound, MvRoom> {
public:
    using RoundBasedRoom::RoundBasedRoom;

    /// Finished because a player resigned or timed out, not because every round was played.
    bool MatchFinishedViaResignOrTimeout() const;
};
