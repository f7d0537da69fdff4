#pragma once

#include "multiplayer/MutableRoom.h"
#include "multiplayer/RefreshResult.h"
#include "multiplayer/RoomOperationParameters.h"

/// Makes the view in which an operation has already happened: the room concerned becomes a changeable copy and the
/// operation's commands are applied to it by its game type's engine. The given view is never changed. Throws when
/// the prediction cannot be made.
class AsyncPredictionHandler {
public:
    std::shared_ptr<RefreshResult> InvokeEngineCommands(const RefreshResult& currentRefreshResult, qint64 invokerUserId,
                                                        const InvokeEngineCommandsParameter& parameter);
    std::shared_ptr<RefreshResult> InviteToRoom(const RefreshResult& currentRefreshResult, qint64 invokerUserId,
                                                const InviteToRoomParameter& parameter);
    std::shared_ptr<RefreshResult> DeclineInviteToRoom(const RefreshResult& currentRefreshResult,
                                                       const DeclineInviteToRoomParameter& parameter);
    std::shared_ptr<RefreshResult> JoinRoom(const RefreshResult& currentRefreshResult, qint64 invokerUserId,
                                            const JoinRoomParameter& parameter);
    std::shared_ptr<RefreshResult> LeaveRoom(const RefreshResult& currentRefreshResult, qint64 invokerUserId,
                                             const LeaveRoomParameter& parameter);

private:
    static std::shared_ptr<IRoom> GetRoom(const RefreshResult& view, const QString& roomId);
    static std::shared_ptr<MutableRoom> GetRoomAndMakeMutable(RefreshResult& view, const QString& roomId);
    static void InvokeCommands(MutableRoom& room, qint64 invokerUserId, const CommandList& invokedCommands);
    static QList<std::shared_ptr<RoomParticipant>>
    FindAndCastRoomParticipants(const QList<std::shared_ptr<IParticipant>>& participants);
};
