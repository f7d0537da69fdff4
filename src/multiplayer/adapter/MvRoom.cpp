/*
 * Tells an early end from a normal finish by testing the player's own status first and then the
 * opponent's.
 */
#include "multiplayer/adapter/MvRoom.h"

bool MvRoom::MatchFinishedViaResignOrTimeout() const
{
    if (GetStatus() != RoundStatus::Finished)
        return false;
    const auto endedEarly = [](PlayerStatus status) {
        return status == PlayerStatus::Resigned || status == PlayerStatus::TimedOut;
    };
    if (endedEarly(GetMyPlayerStatus()))
        return true;
    // The opponent's status is read only once there is an opponent who is not a client bot.
    return HasOpponent() && !IsClientBotRoom() && endedEarly(GetOpponentPlayerStatus());
}
