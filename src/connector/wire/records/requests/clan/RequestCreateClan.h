#pragma once

#include "connector/wire/CacheableRequest.h"
#include "connector/wire/records/clan/ClanApiInvocation.h"
#include "connector/wire/records/clan/ClanResult.h"

namespace wire::ClanRequests {

class RequestCreateClan : public CacheableRequest<ClanResult> {
public:
    qint64 templateId = 0;
    QString clanName;
    QList<wire::ClanRequests::ClanApiInvocation> actionInvocations;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "clan/createClan",
                                            .description =
                                                "Create a new clan and apply an initial list of actions to it",
                                            .queueId = "clan"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        CacheableRequest<ClanResult>::Members(member);
        member("templateId", templateId);
        member("clanName", clanName);
        member("actionInvocations", actionInvocations);
    }
};

} // namespace wire::ClanRequests
