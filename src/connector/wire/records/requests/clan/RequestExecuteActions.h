#pragma once

#include "connector/wire/CacheableRequest.h"
#include "connector/wire/records/clan/ClanApiInvocation.h"
#include "connector/wire/records/clan/ClanResult.h"

namespace wire::ClanRequests {

class RequestExecuteActions : public CacheableRequest<ClanResult> {
public:
    qint64 clanId = 0;
    QList<wire::ClanRequests::ClanApiInvocation> actionInvocations;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{
            .uri = "clan/execute", .description = "Execute a list of actions on a clan", .queueId = "clan"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        CacheableRequest<ClanResult>::Members(member);
        member("clanId", clanId);
        member("actionInvocations", actionInvocations);
    }
};

} // namespace wire::ClanRequests
