#include "multiplayer/MultiplayerRefreshResponseCacheSerializer.h"

std::shared_ptr<MultiplayerRoom>
MultiplayerRefreshResponseCacheSerializer::StripRoom(const std::shared_ptr<MultiplayerRoom>& room)
{
    if (!room)
        throw Exception("A room the server called unchanged has no stored copy");
    auto stripped = std::make_shared<MultiplayerRoom>();
    stripped->id = room->id;
    stripped->cacheKey = room->id;
    stripped->cacheTimestamp = room->cacheTimestamp;
    return stripped;
}

std::shared_ptr<MultiplayerRoom>
MultiplayerRefreshResponseCacheSerializer::RebuildRoomFromCache(const std::shared_ptr<MultiplayerRoom>& stripped,
                                                                BrisolCache& brisolCache)
{
    return stripped ? brisolCache.GetCacheEntry<MultiplayerRoom>(stripped->id) : nullptr;
}

std::shared_ptr<MultiplayerRefreshResponse>
MultiplayerRefreshResponseCacheSerializer::Serialize(const std::shared_ptr<MultiplayerRefreshResponse>& o, BrisolCache&)
{
    auto stored = std::make_shared<MultiplayerRefreshResponse>();
    for (const auto& room : o->rooms)
        stored->rooms.append(StripRoom(room));
    for (const MultiplayerSentInvite& invite : o->sentInvites)
        stored->sentInvites.append({StripRoom(invite.room), invite.invitee});
    for (const MultiplayerReceivedInvite& invite : o->receivedInvites)
        stored->receivedInvites.append({StripRoom(invite.room), invite.inviter});
    return stored;
}

std::shared_ptr<MultiplayerRefreshResponse>
MultiplayerRefreshResponseCacheSerializer::Deserialize(const std::shared_ptr<MultiplayerRefreshResponse>& o,
                                                       BrisolCache& brisolCache)
{
    auto rebuilt = std::make_shared<MultiplayerRefreshResponse>();
    for (const auto& stripped : o->rooms)
        if (auto room = RebuildRoomFromCache(stripped, brisolCache))
            rebuilt->rooms.append(room);
    for (const MultiplayerSentInvite& invite : o->sentInvites)
        if (auto room = RebuildRoomFromCache(invite.room, brisolCache))
            rebuilt->sentInvites.append({room, invite.invitee});
    for (const MultiplayerReceivedInvite& invite : o->receivedInvites)
        if (auto room = RebuildRoomFromCache(invite.room, brisolCache))
            rebuilt->receivedInvites.append({room, invite.inviter});
    return rebuilt;
}
