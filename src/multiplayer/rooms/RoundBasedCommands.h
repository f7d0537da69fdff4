#pragma once

#include "multiplayer/rooms/BytePayloadUtil.h"
#include "multiplayer/rooms/CommonGameState.h"
#include "multiplayer/rooms/RoundBasedPayloads.h"

#include <QStringList>

/// The commands of round-based rooms, and the builders of those that players invoke.
namespace RoundBasedCommands {

inline const QString RoundBasedGameType = "round_based";
inline const QString RecordedRoundBasedGameType = "recorded_round_based";
/// The status of a room whose game is over.
inline const QString FinishedStatus = "finished";
/// The server parameter with the number of rounds, as decimal text.
inline const QString MaxRoundsParameter = "maxRounds";

inline const QString JoinGame = "join_game";
inline const QString InviteToGame = "invite_to_game";
inline const QString DeclineGame = "decline_game";
inline const QString SubmitRound = "submit_round";
inline const QString SubmitQuality = "submit_quality";
inline const QString DoNotRecord = "do_not_record";
inline const QString SetPlayerEndStateCommand = "set_player_end_state";
inline const QString Resign = "resign";
inline const QString SetInitialStateCommand = "set_initial_state";
// Invoked by the server's engine alone; a client may not send them.
inline const QString TimeoutRoundPlayer = "timeout_round_player";
inline const QString RankingUpdates = "ranking_updates";
inline const QString EndEvent = "end_event";
inline const QStringList ServerCommands{TimeoutRoundPlayer, RankingUpdates, EndEvent};

template <class TPlayerState>
std::shared_ptr<IEngineCommandRequest> CreateJoinCommand(const TPlayerState& playerState)
{
    auto request = std::make_shared<CommonEngineCommandRequest>(JoinGame);
    request->Payload()->SetByteArray(BytePayloadUtil::ToJson(playerState));
    return request;
}

/// The round record is the byte payload; index and score go in the dictionary payload, where the server reads them.
template <class TRoundPayload>
std::shared_ptr<IEngineCommandRequest> CreateSubmitRoundCommand(int roundIndex, double score,
                                                                const TRoundPayload& roundPayload)
{
    auto request = std::make_shared<CommonEngineCommandRequest>(SubmitRound);
    request->GenericPayload()->SetPayload(SubmitRoundDictionaryPayload{roundIndex, score});
    request->Payload()->SetByteArray(BytePayloadUtil::ToJson(roundPayload));
    return request;
}

template <class TState>
std::shared_ptr<IEngineCommandRequest> SetInitialState(const TState& state)
{
    auto request = std::make_shared<CommonEngineCommandRequest>(SetInitialStateCommand);
    request->Payload()->SetByteArray(BytePayloadUtil::ToJson(state));
    return request;
}

/// The quality as UTF-8 decimal text.
std::shared_ptr<IEngineCommandRequest> CreateSubmitGameQualityCommand(qint32 gameQuality);
std::shared_ptr<IEngineCommandRequest> CreateDeclineCommand(qint64 inviter);
std::shared_ptr<IEngineCommandRequest> CreateInviteCommand(const QList<qint64>& invitees);
std::shared_ptr<IEngineCommandRequest> SetPlayerEndState(const OrderedMap<QString, QString>& state);
std::shared_ptr<IEngineCommandRequest> ResignCommand();
std::shared_ptr<IEngineCommandRequest> CreateDoNotRecordCommand();

} // namespace RoundBasedCommands
