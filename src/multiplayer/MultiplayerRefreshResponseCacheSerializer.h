#pragma once

#include "connector/BrisolCache.h"
#include "connector/wire/records/multiplayer/MultiplayerRefreshResponse.h"

/// Stores a refresh answer as room ids, cache keys and timestamps alone: each room's content lives once, in its own
/// cache entry, and is taken from there when the answer is read back.
class MultiplayerRefreshResponseCacheSerializer
    : public ICacheSerializerV2<MultiplayerRefreshResponse, MultiplayerRefreshResponse> {
public:
    /// Throws when a room is missing: an answer that named a room unchanged of which no copy is stored.
    std::shared_ptr<MultiplayerRefreshResponse> Serialize(const std::shared_ptr<MultiplayerRefreshResponse>& o,
                                                          BrisolCache& brisolCache) override;
    /// Rooms without a stored entry, and the invitations to them, are dropped.
    std::shared_ptr<MultiplayerRefreshResponse> Deserialize(const std::shared_ptr<MultiplayerRefreshResponse>& o,
                                                            BrisolCache& brisolCache) override;

    /// Only the id, the id as cache key, and the timestamp.
    static std::shared_ptr<MultiplayerRoom> StripRoom(const std::shared_ptr<MultiplayerRoom>& room);
    static std::shared_ptr<MultiplayerRoom> RebuildRoomFromCache(const std::shared_ptr<MultiplayerRoom>& stripped,
                                                                 BrisolCache& brisolCache);
};
