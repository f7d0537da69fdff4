#include "connector/wire/records/multiplayer/MultiplayerReceivedInvite.h"
#include "connector/wire/records/multiplayer/MultiplayerSentInvite.h"
#include "engine/core/Format.h"

// The text forms of the multiplayer records, for the log.

namespace {

template <class T>
QString TextOf(const std::shared_ptr<T>& record)
{
    return record ? record->ToString() : QStringLiteral("NULL");
}

} // namespace

QString MultiplayerRoom::ToString() const
{
    return Format("[MultiplayerRoom] id:{0} type:{1} roomStatus:{2} participants:{3}, gameState:{4}", id, type,
                  roomStatus, participants.size(), TextOf(gameState));
}

QString MultiplayerRoomParticipant::ToString() const
{
    return Format("[MultiplayerRoomParticipant] userId:{0} userName:{1}", userId, username);
}

QString MultiplayerGameState::ToString() const
{
    return Format("[MultiplayerGameState] json:{0} md5Hex:{1}", json, md5Hex);
}

QString MultiplayerReceivedInvite::ToString() const
{
    return Format("[MultiplayerReceivedInvite] inviter:{0}, room:{1}", TextOf(inviter), TextOf(room));
}

QString MultiplayerSentInvite::ToString() const
{
    return Format("[MultiplayerSentInvite] invitee:{0} room:{1} ", TextOf(invitee), TextOf(room));
}
