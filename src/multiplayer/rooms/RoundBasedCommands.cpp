/*
 * Builds the requests whose payload types are fixed and so need no template. Each builder names
 * its command and fills at most one payload: bytes for the quality and the end state, a dictionary
 * record for declining and inviting, neither for resigning and not recording. The request is only
 * returned; sending it is up to the caller.
 */
#include "multiplayer/rooms/RoundBasedCommands.h"

namespace RoundBasedCommands {

std::shared_ptr<IEngineCommandRequest> CreateSubmitGameQualityCommand(qint32 gameQuality)
{
    auto request = std::make_shared<CommonEngineCommandRequest>(SubmitQuality);
    // Written as digits, not as a binary integer: 42 becomes the two bytes "42".
    request->Payload()->SetByteArray(QByteArray::number(gameQuality));
    return request;
}

std::shared_ptr<IEngineCommandRequest> CreateDeclineCommand(qint64 inviter)
{
    auto request = std::make_shared<CommonEngineCommandRequest>(DeclineGame);
    request->GenericPayload()->SetPayload(DeclineGameDictionaryPayload{inviter});
    return request;
}

std::shared_ptr<IEngineCommandRequest> CreateInviteCommand(const QList<qint64>& invitees)
{
    auto request = std::make_shared<CommonEngineCommandRequest>(InviteToGame);
    request->GenericPayload()->SetPayload(InviteToGameDictionaryPayload{invitees});
    return request;
}

std::shared_ptr<IEngineCommandRequest> SetPlayerEndState(const OrderedMap<QString, QString>& state)
{
    auto request = std::make_shared<CommonEngineCommandRequest>(SetPlayerEndStateCommand);
    request->Payload()->SetByteArray(BytePayloadUtil::ToJson(state));
    return request;
}

std::shared_ptr<IEngineCommandRequest> ResignCommand()
{
    return std::make_shared<CommonEngineCommandRequest>(Resign);
}

std::shared_ptr<IEngineCommandRequest> CreateDoNotRecordCommand()
{
    return std::make_shared<CommonEngineCommandRequest>(DoNotRecord);
}

} // namespace RoundBasedCommands
