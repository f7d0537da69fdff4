/*
 * Sends a list of room cache entries to multiplayer/refresh and is answered with a
 * MultiplayerRefreshResponse.
 */
#pragma once

#include "connector/wire/CacheableRequest.h"
#include "connector/wire/CachedResponse.h"
#include "connector/wire/records/multiplayer/MultiplayerRefreshResponse.h"

class RequestMultiplayerRefresh : public CacheableRequest<MultiplayerRefreshResponse> {
public:
    QList<CacheEntryForRequest> roomCacheEntries;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{
            .uri = "multiplayer/refresh", .description = "", .queueId = "multiplayer", .allowDuplicate = false};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        /* The base here is CacheableRequest, so its members must be listed through it, or they
           would be absent from the JSON. */
        CacheableRequest<MultiplayerRefreshResponse>::Members(member);
        member("roomCacheEntries", roomCacheEntries);
    }
};
