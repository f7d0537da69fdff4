#pragma once

#include "connector/wire/CacheableRequest.h"
#include "connector/wire/records/clan/ClanId.h"
#include "connector/wire/records/clan/ClanResult.h"

namespace wire::ClanRequests {

class RefreshClan : public CacheableRequest<ClanResult> {
public:
    qint64 clanId = 0;

    RefreshClan() = default;
    RefreshClan(const ClanId& clanId, QString cacheKey, QString cacheTimestamp) : clanId(clanId.Id)
    {
        this->cacheKey = std::move(cacheKey);
        this->cacheTimestamp = std::move(cacheTimestamp);
    }

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{
            .uri = "clan/refresh", .description = "Refresh a list of actions on a clan", .queueId = "clan"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        CacheableRequest<ClanResult>::Members(member);
        member("clanId", clanId);
    }
};

} // namespace wire::ClanRequests
