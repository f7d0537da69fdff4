#pragma once

#include "connector/wire/CacheableRequest.h"
#include "connector/wire/records/social/CacheableChatThread.h"

namespace wire::ChatRequests {

class RequestGetChatThread : public CacheableRequest<CacheableChatThread> {
public:
    qint64 chatThreadId = 0;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "chatthread/getChatThread",
                                            .description = "Fetch a cacheable copy of a chat thread",
                                            .queueId = "chatthread"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        CacheableRequest<CacheableChatThread>::Members(member);
        member("chatThreadId", chatThreadId);
    }
};

} // namespace wire::ChatRequests
