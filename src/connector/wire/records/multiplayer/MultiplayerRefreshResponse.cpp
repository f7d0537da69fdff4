#include "connector/wire/records/multiplayer/MultiplayerRefreshResponse.h"

void MultiplayerRefreshResponse::ExtraCache(BrisolCache& cache)
{
    // TODO(BrisolCache): replace each room of rooms, receivedInvites and sentInvites by cache.DoCache(room)
    (void)cache;
}

QList<MultiplayerRoom> MultiplayerRefreshResponse::GetAllRooms() const
{
    QList<MultiplayerRoom> all = rooms;
    for (const MultiplayerSentInvite& invite : sentInvites)
        if (invite.room)
            all.append(*invite.room);
    for (const MultiplayerReceivedInvite& invite : receivedInvites)
        if (invite.room)
            all.append(*invite.room);
    return all;
}
