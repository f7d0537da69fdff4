#pragma once

#include "connector/wire/CacheableRequest.h"
#include "connector/wire/records/social/CacheableChatThreadOverviewList.h"

namespace wire::ChatRequests {

class RequestAllMyChatThreads : public CacheableRequest<CacheableChatThreadOverviewList> {
public:
    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "chatthread/getAllMyChatThreads",
                                            .description =
                                                "Fetch a cacheable list of all chat threads this user is member of",
                                            .queueId = "chatthread",
                                            .allowDuplicate = false};
        return attribute;
    }
    void Members(JsonMembers& member) override { CacheableRequest<CacheableChatThreadOverviewList>::Members(member); }
};

} // namespace wire::ChatRequests
