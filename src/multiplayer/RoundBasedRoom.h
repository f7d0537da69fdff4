/*
 * Answers questions about a single room from its command log and dictionary state, and sends the
 * player's moves. Nothing derived is cached: rounds, statuses, end states and rankings are worked
 * out at each call, so they follow _room when it is replaced. Joining, playing and resigning check
 * that the room is not finished, hand their commands to MultiplayerMethods with the callback
 * wrapped by Answer, and then call RePoint to switch to the predicted room. References taken from
 * the game state belong to the room shown at that moment.
 */
#pragma once

#include "multiplayer/RoomUtils.h"
#include "multiplayer/RoundStatus.h"
#include "multiplayer/TypedRoom.h"
#include "multiplayer/rooms/CommandInvocationStackExtensions.h"
#include "multiplayer/rooms/RoundBasedCommands.h"
#include "multiplayer/rooms/RoundBasedRules.h"

/// The typed view of one round-based room: whose turn it is, the rounds each player submitted, who resigned or
/// timed out, and the player's moves. A move shows the predicted room at once and the server's room once the answer
/// comes. Made by the backend through make_shared, since a move keeps the object until its answer.
template <class TPlayerState, class TRoundPayload, class TSelf>
class RoundBasedRoom : public TypedRoom<TSelf> {
public:
    using Callback = typename TypedRoom<TSelf>::Callback;
    using TypedRoom<TSelf>::_room;
    using TypedRoom<TSelf>::_multiplayerMethods;

    RoundBasedRoom(MultiplayerMethods& multiplayerMethods, std::shared_ptr<IRoom> room)
        : TypedRoom<TSelf>(multiplayerMethods, std::move(room))
    {
        // The methods below dereference _room without a check and rely on this.
        Require(_room != nullptr, "Give a typed room a room");
    }

    QString Id() const { return _room->Id(); }
    QString GetRoomId() const { return _room->Id(); }
    bool HasChatThread() const { return _room->ChatThreadId().has_value(); }
    qint64 GetChatThreadId() const
    {
        Require(HasChatThread(), "Ask HasChatThread first");
        return *_room->ChatThreadId();
    }

    // Looks at AllParticipants, while GetStatus counts Participants, so the two can disagree about
    // the same room.
    bool HasOpponent() const
    {
        for (const auto& participant : _room->AllParticipants())
            if (participant->UserId() != Self())
                return true;
        return false;
    }
    /// Null for a client-bot room. Ask HasOpponent first.
    std::shared_ptr<RoomParticipant> GetOpponent() const
    {
        // Comes before the count, so a bot room gives null whatever its participants. Otherwise,
        // for the player 7, the list 7, 9 gives 9, while 7 alone and 7, 9, 11 both throw.
        if (IsClientBotRoom())
            return nullptr;
        const auto all = _room->AllParticipants();
        if (all.size() > 2)
            throw Exception("can't find opponent");
        for (const auto& participant : all)
            if (participant->UserId() != Self())
                return participant;
        throw Exception("can't find opponent");
    }
    /// Set by the server, whatever its value.
    bool IsClientBotRoom() const { return !GetClientParameter("isClientBotRoom").isNull(); }
    bool IsRecordedGame() const { return _room->GameType() == RoundBasedCommands::RecordedRoundBasedGameType; }
    /// Null when absent.
    QString GetClientParameter(const QString& key) const
    {
        // Missing metadata gives a null string. Test the result with isNull and not isEmpty, as
        // IsClientBotRoom does, because a parameter may be present with an empty value.
        const auto metadata = GameState().GameMetadata();
        return metadata ? metadata->ClientParameters()->Get(key) : QString();
    }
    // Counts from zero: the first round is sent as round 0.
    int GetCurrentRoundIndex() const { return GetDictionaryState().CurrentRoundIndex; }
    DateTime GetTimeoutTime() const
    {
        // Throws for Declined rooms as well as Finished ones, as both have the finished room
        // status.
        if (IsFinishedStatus())
            throw Exception("GetTimeoutTime() was called when room was finished");
        return multiplayer::Utils::ToDateTime(GetDictionaryState().TimeoutAt);
    }
    DateTime GetFinishedTime() const
    {
        if (!IsFinishedStatus())
            throw Exception("GetFinishedTime() was not called when room was finished");
        // The room's last update stands for the time of finishing.
        return _room->LastUpdated();
    }
    DateTime GetLastUpdated() const { return _room->LastUpdated(); }
    DateTime GetCreatedTime() const { return _room->Created(); }

    // Goes by the room status first, and by the player's own rounds only while the game runs. An
    // invited player who has not joined or played gets NextRoundPlayable at index 0, so a caller
    // that needs the difference asks HasPlayerJoinedGame.
    RoundStatus GetStatus() const
    {
        if (IsFinishedStatus()) {
            // A recorded game is not reported as declined, so its participant count is not looked
            // at.
            if (IsRecordedGame())
                return RoundStatus::Finished;
            return _room->Participants().size() < 2 ? RoundStatus::Declined : RoundStatus::Finished;
        }
        // The index counts from zero, so index 1 asks for two submitted rounds. With one of them,
        // 1 >= 2 is false and the round is playable; with two, 2 >= 2 holds and the opponent is
        // awaited. Only the size is used here, though each payload is parsed to get it.
        return GetMyRounds().size() >= GetCurrentRoundIndex() + 1 ? RoundStatus::WaitingForOpponent
                                                                  : RoundStatus::NextRoundPlayable;
    }
    PlayerStatus GetPlayerStatus(qint64 userId) const
    {
        // In a live room a player without a join gets None, and the log is not searched for a
        // resign or timeout. A recorded game skips this test, so its participants count as Active
        // even without a join in the log.
        if (!IsRecordedGame() && !HasPlayerJoinedGame(userId))
            return PlayerStatus::None;
        // The newest resign or timeout of the user decides: a timeout followed by a resign gives
        // Resigned.
        const auto last = CommandInvocationStackExtensions::GetLastInvocationByPredicateOrNull(
            Log(), [userId](const ICommandInvocation& invocation) {
                return RoundBasedRules::IsResignForUser(invocation, userId) ||
                       RoundBasedRules::IsTimeoutForUser(invocation, userId);
            });
        if (!last)
            return PlayerStatus::Active;
        // The predicate lets just these two kinds through, so what is not a resign is a timeout.
        return last->Command() == RoundBasedCommands::Resign ? PlayerStatus::Resigned : PlayerStatus::TimedOut;
    }
    PlayerStatus GetMyPlayerStatus() const { return GetPlayerStatus(Self()); }
    PlayerStatus GetOpponentPlayerStatus() const { return GetPlayerStatus(GetOpponent()->UserId()); }
    // Searches the log and not the participants, so an invited user counts only once the join
    // command is there.
    bool HasPlayerJoinedGame(qint64 userId) const
    {
        return CommandInvocationStackExtensions::GetLastInvocationByPredicateOrNull(
                   Log(), [userId](const ICommandInvocation& invocation) {
                       return invocation.Command() == RoundBasedCommands::JoinGame &&
                              invocation.InvokerUserId() == userId;
                   }) != nullptr;
    }
    // Players who have not joined do not stand in the way: TimedOut and None together give true,
    // while one Active or Resigned player gives false. With no participants the result is true.
    bool AllPlayersTimedOut() const
    {
        for (const auto& participant : _room->AllParticipants()) {
            const PlayerStatus status = GetPlayerStatus(participant->UserId());
            if (status != PlayerStatus::TimedOut && status != PlayerStatus::None)
                return false;
        }
        return true;
    }

    /// Oldest first, each parsed anew.
    QList<Round<TRoundPayload>> GetRoundsForUserId(qint64 userId) const
    {
        QList<Round<TRoundPayload>> rounds;
        // Commands of other kinds and of other users are skipped, so the size of the list is the
        // number of rounds this user submitted, which GetStatus compares with the round index.
        for (const auto& invocation : Log().GetAllAvailableInvocations())
            if (invocation->Command() == RoundBasedCommands::SubmitRound && invocation->InvokerUserId() == userId)
                rounds.append(Round<TRoundPayload>(BytePayloadUtil::FromJson<TRoundPayload>(*invocation->Payload())));
        return rounds;
    }
    QList<Round<TRoundPayload>> GetMyRounds() const { return GetRoundsForUserId(Self()); }
    QList<Round<TRoundPayload>> GetOpponentRounds() const { return GetRoundsForUserId(GetOpponent()->UserId()); }

    /// Nothing when the user has no state, or an empty one.
    std::optional<TPlayerState> GetPlayerPayload(qint64 userId) const
    {
        // The table of states, the user's entry and its payload can each be absent. They are
        // tested in this order because each test needs the one before.
        const auto states = GameState().ParticipantStates();
        const auto state = states ? states->GetParticipantState(userId) : nullptr;
        if (!state || !state->State() || state->State()->Empty())
            return std::nullopt;
        return BytePayloadUtil::FromJson<TPlayerState>(*state->State());
    }
    std::optional<TPlayerState> GetMyPlayerPayload() const { return GetPlayerPayload(Self()); }
    std::optional<TPlayerState> GetOpponentPlayerPayload() const { return GetPlayerPayload(GetOpponent()->UserId()); }

    /// The newest end state the user set, or an empty map.
    OrderedMap<QString, QString> GetPlayerEndState(qint64 userId) const
    {
        const auto last = CommandInvocationStackExtensions::GetLastInvocationByPredicateOrNull(
            Log(), [userId](const ICommandInvocation& invocation) {
                return invocation.Command() == RoundBasedCommands::SetPlayerEndStateCommand &&
                       invocation.InvokerUserId() == userId;
            });
        // An empty newest payload gives an empty map; older end states are not consulted.
        if (!last || last->Payload()->Empty())
            return {};
        return BytePayloadUtil::FromJson<OrderedMap<QString, QString>>(*last->Payload());
    }
    OrderedMap<QString, QString> GetMyEndState() const { return GetPlayerEndState(Self()); }

    QList<RankingUpdate> GetUpdatedRankings(qint64 userId) const
    {
        // Only the newest RankingUpdates command counts, and earlier ones are not merged in.
        const auto last = CommandInvocationStackExtensions::GetLastInvocationByPredicateOrNull(
            Log(), [](const ICommandInvocation& invocation) {
                return invocation.Command() == RoundBasedCommands::RankingUpdates;
            });
        QList<RankingUpdate> updates;
        if (!last)
            return updates;
        // A payload that does not yield ranking updates leaves the list empty. Owner ids are text,
        // so user 42 matches an entry with the type "user" and the id "42". Several matching
        // entries are all kept, in payload order.
        const auto payload = last->GenericPayload()->template GetPayloadOrNull<RankingUpdatePayload>();
        if (payload)
            for (const RankingUpdate& update : payload->UpdatedRankings)
                if (update.ownerType == "user" && update.ownerId == QString::number(userId))
                    updates.append(update);
        return updates;
    }
    QList<RankingUpdate> GetMyUpdatedRankings() const { return GetUpdatedRankings(Self()); }
    QList<RankingUpdate> GetOpponentUpdatedRankings() const
    {
        // A bot room has no opponent and gives an empty list. Where GetOpponent throws, this
        // throws too.
        const auto opponent = GetOpponent();
        return opponent ? GetUpdatedRankings(opponent->UserId()) : QList<RankingUpdate>();
    }

    /// Equal when their rooms show the same content.
    bool Equals(const RoundBasedRoom* other) const
    {
        if (!other)
            return false;
        // The cheap tests come first, because the deep comparison parses both game states.
        if (other == this)
            return true;
        // Two typed views of different classes are unequal even when they show the same room.
        if (typeid(*other) != typeid(*this))
            return false;
        return RoomUtils::IsDeepEqual(*_room, *other->_room);
    }

    // Moves. Each refuses with an error before anything is sent when the room's state forbids it.

    void AcceptInvite(const TPlayerState& playerState, Callback callback = {})
    {
        ValidateNotFinished();
        JoinRoomParameter parameter{GetRoomId(),
                                    ToInvokedCommands({RoundBasedCommands::CreateJoinCommand(playerState)})};
        // Answer and RePoint belong to a base class that depends on TSelf, where unqualified names
        // are not looked up, hence the this-> in front. The callback is moved away here and must
        // not be used afterwards.
        _multiplayerMethods->JoinRoom(parameter, this->Answer(std::move(callback), true));
        // Comes after the request, since the predicted room is in the view only once the command
        // has been handed over.
        this->RePoint();
    }
    /// The first round of a game against a recording goes with the join, as round 0.
    void AcceptInviteAndPlayRound(const TPlayerState& playerState, const TRoundPayload& roundPayload,
                                  Callback callback = {})
    {
        ValidateNotFinished();
        // Both commands travel in one request, with the join ahead of the round that depends on
        // it.
        JoinRoomParameter parameter{GetRoomId(), ToInvokedCommands({RoundBasedCommands::CreateJoinCommand(playerState),
                                                                    RoundBasedCommands::CreateSubmitRoundCommand(
                                                                        0, roundPayload.GetScore(), roundPayload)})};
        _multiplayerMethods->JoinRoom(parameter, this->Answer(std::move(callback), true));
        this->RePoint();
    }
    /// Sends nothing, and calls back at once, when every invitation to the player was declined already.
    void DeclineInvite(Callback callback = {})
    {
        ValidateNotFinished();
        const qint64 self = Self();
        const ICommandInvocationStack& log = Log();
        // Looks for the newest invitation that names this player and whose sender the player has
        // not declined yet. If 5 and then 8 invited the player and 8 was declined, the search
        // passes over 8 and stops at 5.
        const auto invite = CommandInvocationStackExtensions::GetLastInvocationByPredicateOrNull(
            log, [&](const ICommandInvocation& invocation) {
                if (invocation.Command() != RoundBasedCommands::InviteToGame)
                    return false;
                const auto payload =
                    invocation.GenericPayload()->template GetPayloadOrNull<InviteToGameDictionaryPayload>();
                if (!payload || !payload->Invitees.contains(self))
                    return false;
                return !DeclinedBySelf(log, invocation.InvokerUserId());
            });
        // The callback runs before DeclineInvite returns, with this same object as the result. For
        // that, shared_from_this needs the object to be owned by a shared_ptr.
        if (!invite) {
            if (callback)
                callback(BrisolResult<std::shared_ptr<TSelf>>::CreateWithResult(this->shared_from_this()));
            return;
        }
        const qint64 inviter = invite->InvokerUserId();
        // The inviter's id goes into the request and into the command. DeclinedBySelf later
        // recognises the decline by the id in the command.
        DeclineInviteToRoomParameter parameter{GetRoomId(), inviter,
                                               ToInvokedCommands({RoundBasedCommands::CreateDeclineCommand(inviter)})};
        _multiplayerMethods->DeclineInviteToRoom(parameter, this->Answer(std::move(callback), true));
    }
    void PlayRound(const TRoundPayload& roundPayload, Callback callback = {})
    {
        ValidateNotFinished();
        // The index is read from the room shown now, which may be a predicted one. Only a finished
        // room is refused above, so whether the player still owes this round is for the caller to
        // learn from GetStatus beforehand.
        SendCommands({RoundBasedCommands::CreateSubmitRoundCommand(GetCurrentRoundIndex(), roundPayload.GetScore(),
                                                                   roundPayload)},
                     std::move(callback));
    }
    /// The last round, with the match's total as the game's quality.
    void PlayRoundAndSubmitFinalGameQuality(const TRoundPayload& roundPayload, qint32 gameQuality,
                                            bool shouldSkipRecording, Callback callback = {})
    {
        ValidateNotFinished();
        // The round goes last, because its handler is the one that runs the round check, and the
        // quality and the recording mark then stand ahead of it. Two commands are sent, or three
        // when the recording is skipped.
        QList<std::shared_ptr<IEngineCommandRequest>> commands;
        if (shouldSkipRecording)
            commands.append(RoundBasedCommands::CreateDoNotRecordCommand());
        commands.append(RoundBasedCommands::CreateSubmitGameQualityCommand(gameQuality));
        commands.append(RoundBasedCommands::CreateSubmitRoundCommand(GetCurrentRoundIndex(), roundPayload.GetScore(),
                                                                     roundPayload));
        SendCommands(commands, std::move(callback));
    }
    void PlayRoundAndSubmitFinalGameQuality(const TRoundPayload& roundPayload, qint32 gameQuality,
                                            Callback callback = {})
    {
        PlayRoundAndSubmitFinalGameQuality(roundPayload, gameQuality, false, std::move(callback));
    }
    void Resign(Callback callback = {})
    {
        ValidateNotFinished();
        SendCommands({RoundBasedCommands::ResignCommand()}, std::move(callback));
    }
    /// Sent without a callback; this object keeps its room.
    void SetMyEndState(const OrderedMap<QString, QString>& state)
    {
        // There is no status check, so an end state can also be sent after the game has finished.
        _multiplayerMethods->InvokeEngineCommands(
            {GetRoomId(), ToInvokedCommands({RoundBasedCommands::SetPlayerEndState(state)})});
    }
    void LeaveRoom(Callback callback = {})
    {
        // The reverse of the check in the other moves. It tests the room status and not GetStatus,
        // so a Declined room can be left as well.
        if (!IsFinishedStatus())
            throw Exception("can not leave room if the room is not finished");
        _multiplayerMethods->LeaveRoom({GetRoomId(), std::nullopt}, this->Answer(std::move(callback), true));
    }

protected:
    void ValidateNotFinished() const
    {
        // Only the status Finished is refused. For a running room GetStatus reads the dictionary
        // state, so a room without one throws that error from here.
        if (GetStatus() == RoundStatus::Finished)
            throw Exception("room is finished, can't call this method");
    }
    qint64 Self() const { return _multiplayerMethods->GetSelfUserId(); }
    MultiplayerMethods& Methods() const { return *_multiplayerMethods; }

private:
    // The plain room status, which GetStatus splits further into Finished and Declined.
    bool IsFinishedStatus() const { return _room->Status() == MultiplayerMethods::FinishedGame; }
    IMultiplayerGameState& GameState() const
    {
        const auto state = _room->GameState();
        if (!state)
            throw Exception("Room " + _room->Id() + " has no game state");
        // The reference does not own the state. Use it right away and do not keep it past a move,
        // which can replace _room.
        return *state;
    }
    const ICommandInvocationStack& Log() const { return *GameState().CommandInvocationStack(); }
    // Returns a copy, so the result stays valid after _room changes. It is read again at each
    // call.
    RoundBasedDictionaryState GetDictionaryState() const
    {
        const auto state = GameState().GenericState()->template GetPayloadOrNull<RoundBasedDictionaryState>();
        if (!state)
            throw Exception("Room " + _room->Id() + " has no dictionary state");
        return *state;
    }
    // Matches by inviter and not by single invitation, so one decline covers every invitation that
    // user sent.
    bool DeclinedBySelf(const ICommandInvocationStack& log, qint64 inviter) const
    {
        for (const auto& invocation : log.GetAllAvailableInvocations()) {
            if (invocation->Command() != RoundBasedCommands::DeclineGame || invocation->InvokerUserId() != Self())
                continue;
            const auto payload =
                invocation->GenericPayload()->template GetPayloadOrNull<DeclineGameDictionaryPayload>();
            // A decline whose payload cannot be read does not count.
            if (payload && payload->Inviter == inviter)
                return true;
        }
        return false;
    }
    // The shared last step of playing and resigning. It checks nothing itself, so callers validate
    // the room first.
    void SendCommands(const QList<std::shared_ptr<IEngineCommandRequest>>& commands, Callback callback)
    {
        _multiplayerMethods->InvokeEngineCommands({GetRoomId(), ToInvokedCommands(commands)},
                                                  this->Answer(std::move(callback), true));
        this->RePoint();
    }
    /// Shows the predicted room of the current view.
};
