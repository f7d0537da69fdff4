#pragma once

#include "multiplayer/rooms/IEngineRoom.h"
#include "multiplayer/rooms/RoundBasedPayloads.h"

/// What the commands of round-based rooms do to a room: when a round is complete, when the room moves to the next
/// round and when the game ends. The log given is the room's log with the command being applied at its end.
namespace RoundBasedRules {

/// No round of the game comes near this many points: seven tiles on the best row with every multiplier and the
/// bonus for filling all rows make a few hundred.
constexpr double MostPointsInARound = 10000;
/// Whether a round's score is one the game can make: a whole number from 0 to MostPointsInARound.
bool IsPossibleScore(double score);

/// Those who joined and those who were invited, in the order the log first names them.
QList<qint64> GetAllPlayers(const ICommandInvocationStack& log);
bool IsTimeoutForUser(const ICommandInvocation& invocation, qint64 userId);
bool IsResignForUser(const ICommandInvocation& invocation, qint64 userId);
bool IsDeclineForUser(const ICommandInvocation& invocation, qint64 userId);
/// A player who resigned, timed out or declined is no longer waited for.
bool IsPlayerActive(const ICommandInvocationStack& log, qint64 userId);
QList<qint64> GetAllActivePlayers(const ICommandInvocationStack& log);
/// Whether the user submitted that round or a later one.
bool HasSubmittedRound(const ICommandInvocationStack& log, qint64 userId, int roundIndex);
bool IsAllPlayersDoneWithRound(const ICommandInvocationStack& log, const QList<qint64>& players, int roundIndex);

/// Throws when the room has no dictionary state.
RoundBasedDictionaryState GetDictionaryState(const IEngineRoom& room);
/// Throws when "maxRounds" is missing or not a number.
int GetMaxRounds(const IEngineRoom& room);
void EndGame(IEngineRoom& room);

/// "submit_round" and "resign" in a live room: with one active player or none the game ends; once every active
/// player is done with the current round, the next round starts, or after the last the game ends.
void CheckIfRoundsEnded(IEngineRoom& room, const ICommandInvocationStack& log);

/// "submit_round" against a recording: every submission moves one round on; past the last the game ends.
void SubmitRecordedRound(IEngineRoom& room);
bool DidGameEnd(const IEngineRoom& room);
/// "resign" against a recording ends the game at once.
void ResignRecorded(IEngineRoom& room);

} // namespace RoundBasedRules
