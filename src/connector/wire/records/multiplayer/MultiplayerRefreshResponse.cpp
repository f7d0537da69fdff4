#include "connector/wire/records/multiplayer/MultiplayerRefreshResponse.h"

#include "connector/wire/records/CacheParts.h"

void MultiplayerRefreshResponse::ExtraCache(BrisolCache& cache)
{
    const auto& doCache = DoCachePart<MultiplayerRoom>();
    if (!doCache)
        return;
    for (std::shared_ptr<MultiplayerRoom>& room : rooms)
        if (room)
            room = doCache(cache, room);
    for (MultiplayerReceivedInvite& invite : receivedInvites)
        if (invite.room)
            invite.room = doCache(cache, invite.room);
    for (MultiplayerSentInvite& invite : sentInvites)
        if (invite.room)
            invite.room = doCache(cache, invite.room);
}

QList<std::shared_ptr<MultiplayerRoom>> MultiplayerRefreshResponse::GetAllRooms() const
{
    QList<std::shared_ptr<MultiplayerRoom>> all = rooms;
    for (const MultiplayerSentInvite& invite : sentInvites)
        if (invite.room)
            all.append(invite.room);
    for (const MultiplayerReceivedInvite& invite : receivedInvites)
        if (invite.room)
            all.append(invite.room);
    return all;
}
