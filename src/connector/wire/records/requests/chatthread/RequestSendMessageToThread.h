#pragma once

#include "connector/wire/CacheableRequest.h"
#include "connector/wire/records/social/CacheableChatThread.h"

namespace wire::ChatRequests {

class RequestSendMessageToThread : public CacheableRequest<CacheableChatThread> {
public:
    qint64 chatThreadId = 0;
    QString message;
    bool system = false;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "chatthread/sendMessageToThread",
                                            .description = "Send message to an existing thread",
                                            .queueId = "chatthread"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        CacheableRequest<CacheableChatThread>::Members(member);
        member("chatThreadId", chatThreadId);
        member("message", message);
        member("system", system);
    }
};

} // namespace wire::ChatRequests
