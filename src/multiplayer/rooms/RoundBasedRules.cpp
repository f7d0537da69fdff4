/*
 * Works out who is still playing, whether a round is complete and when the game ends, by scanning
 * the command log anew for each question instead of keeping tallies. Live rooms go through
 * CheckIfRoundsEnded, which takes the active players from the log and the current round from the
 * dictionary state. Recorded games go through SubmitRecordedRound and ResignRecorded, which do not
 * look at the log. Both paths store a new round with SetPayload and finish through EndGame.
 */
#include "multiplayer/rooms/RoundBasedRules.h"

#include "engine/core/Format.h"
#include "multiplayer/rooms/RoundBasedCommands.h"

#include <cmath>

QString IEngineRoom::GetServerParameter(const QString& key) const
{
    // Without metadata the result is an empty string, which GetMaxRounds turns into an exception
    // because it does not parse as a number.
    const auto metadata = GetGameState().GameMetadata();
    return metadata ? metadata->ServerParameters()->Get(key) : QString();
}

QString IEngineRoom::GetClientParameter(const QString& key) const
{
    const auto metadata = GetGameState().GameMetadata();
    return metadata ? metadata->ClientParameters()->Get(key) : QString();
}

namespace RoundBasedRules {

bool IsPossibleScore(double score)
{
    // 12.5 fails because it truncates to 12; 0 and 10000 both pass, as the bounds are inclusive.
    return std::isfinite(score) && score == std::trunc(score) && score >= 0 && score <= MostPointsInARound;
}

namespace {

template <class Visit>
void ForEachInvocation(const ICommandInvocationStack& log, Visit visit)
{
    for (const std::shared_ptr<ICommandInvocation>& invocation : log.GetAllAvailableInvocations())
        visit(*invocation);
}

} // namespace

QList<qint64> GetAllPlayers(const ICommandInvocationStack& log)
{
    QList<qint64> players;
    const auto add = [&](qint64 userId) {
        // A player who was invited and then joined is listed once, at the earlier place.
        if (!players.contains(userId))
            players.append(userId);
    };
    ForEachInvocation(log, [&](const ICommandInvocation& invocation) {
        if (invocation.Command() == RoundBasedCommands::JoinGame)
            add(invocation.InvokerUserId());
        else if (invocation.Command() == RoundBasedCommands::InviteToGame)
            if (const auto invite = invocation.GenericPayload()->GetPayloadOrNull<InviteToGameDictionaryPayload>())
                for (qint64 invitee : invite->Invitees)
                    add(invitee);
    });
    return players;
}

bool IsTimeoutForUser(const ICommandInvocation& invocation, qint64 userId)
{
    if (invocation.Command() != RoundBasedCommands::TimeoutRoundPlayer)
        return false;
    const auto timeout = invocation.GenericPayload()->GetPayloadOrNull<TimeoutRoundPlayerDictionaryPayload>();
    // The payload names the player who timed out, so the invoker is not compared here as it is for
    // resigning and declining.
    return timeout && timeout->UserId == userId;
}

bool IsResignForUser(const ICommandInvocation& invocation, qint64 userId)
{
    return invocation.Command() == RoundBasedCommands::Resign && invocation.InvokerUserId() == userId;
}

bool IsDeclineForUser(const ICommandInvocation& invocation, qint64 userId)
{
    return invocation.Command() == RoundBasedCommands::DeclineGame && invocation.InvokerUserId() == userId;
}

bool IsPlayerActive(const ICommandInvocationStack& log, qint64 userId)
{
    // Nothing sets this back to true, so joining again after a decline does not make a player
    // active. Invited players who have not answered count as active and are waited for.
    bool active = true;
    ForEachInvocation(log, [&](const ICommandInvocation& invocation) {
        if (IsResignForUser(invocation, userId) || IsTimeoutForUser(invocation, userId) ||
            IsDeclineForUser(invocation, userId))
            active = false;
    });
    return active;
}

QList<qint64> GetAllActivePlayers(const ICommandInvocationStack& log)
{
    QList<qint64> active;
    for (qint64 player : GetAllPlayers(log))
        if (IsPlayerActive(log, player))
            active.append(player);
    return active;
}

bool HasSubmittedRound(const ICommandInvocationStack& log, qint64 userId, int roundIndex)
{
    bool submitted = false;
    ForEachInvocation(log, [&](const ICommandInvocation& invocation) {
        if (submitted || invocation.Command() != RoundBasedCommands::SubmitRound ||
            invocation.InvokerUserId() != userId)
            return;
        const auto round = invocation.GenericPayload()->GetPayloadOrNull<SubmitRoundDictionaryPayload>();
        // A later round covers the earlier ones: a submission for round 3 also answers true for
        // rounds 0 to 2. A payload that cannot be read counts as no submission, and the scan goes
        // on.
        submitted = round && round->RoundIndex >= roundIndex;
    });
    return submitted;
}

bool IsAllPlayersDoneWithRound(const ICommandInvocationStack& log, const QList<qint64>& players, int roundIndex)
{
    for (qint64 player : players)
        if (!HasSubmittedRound(log, player, roundIndex))
            return false;
    return true;
}

RoundBasedDictionaryState GetDictionaryState(const IEngineRoom& room)
{
    const auto generic = room.GetGameState().GenericState();
    const auto state = generic ? generic->ReadPayloadCopy<RoundBasedDictionaryState>() : nullptr;
    if (!state)
        throw Exception("The room has no dictionary state");
    // Returned by value, so a caller's changes reach the room only once it passes them to
    // SetPayload.
    return *state;
}

int GetMaxRounds(const IEngineRoom& room)
{
    const QString text = room.GetServerParameter(RoundBasedCommands::MaxRoundsParameter);
    bool number = false;
    // Empty text and numbers too large for an int also clear the flag, so they throw as well; zero
    // and negative numbers pass.
    const int maxRounds = text.trimmed().toInt(&number);
    if (!number)
        throw Exception(Format("The room's \"maxRounds\" is not a number: \"{0}\"", text));
    return maxRounds;
}

void EndGame(IEngineRoom& room)
{
    room.SetRoomStatus(RoundBasedCommands::FinishedStatus);
}

void CheckIfRoundsEnded(IEngineRoom& room, const ICommandInvocationStack& log)
{
    const QList<qint64> active = GetAllActivePlayers(log);
    // Tested before the state and the round limit are read, so a room down to one player ends even
    // if either of those would throw.
    if (active.size() <= 1) {
        EndGame(room);
        return;
    }
    RoundBasedDictionaryState state = GetDictionaryState(room);
    if (!IsAllPlayersDoneWithRound(log, active, state.CurrentRoundIndex))
        return;
    // With 5 rounds, index 3 moves on to 4; at index 4 the test 5 < 5 fails and the game ends with
    // the stored index still 4.
    if (state.CurrentRoundIndex + 1 < GetMaxRounds(room)) {
        ++state.CurrentRoundIndex;
        room.MutableGenericState().SetPayload(state);
        return;
    }
    EndGame(room);
}

void SubmitRecordedRound(IEngineRoom& room)
{
    RoundBasedDictionaryState state = GetDictionaryState(room);
    ++state.CurrentRoundIndex;
    // Stored before the check because DidGameEnd reads the state back from the room. With 5
    // rounds, index 4 becomes 5 and 5 >= 5 ends the game, so a finished recording's index is one
    // past the last round.
    room.MutableGenericState().SetPayload(state);
    if (DidGameEnd(room))
        EndGame(room);
}

bool DidGameEnd(const IEngineRoom& room)
{
    return GetDictionaryState(room).CurrentRoundIndex >= GetMaxRounds(room);
}

void ResignRecorded(IEngineRoom& room)
{
    EndGame(room);
}

} // namespace RoundBasedRules
