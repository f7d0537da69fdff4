#pragma once

#include "connector/wire/CacheableRequest.h"
#include "connector/wire/records/social/CacheableChatThread.h"

namespace wire::ChatRequests {

class RequestStartNewChatThread : public CacheableRequest<CacheableChatThread> {
public:
    QString message;
    QList<qint64> recipientUserIds;
    bool tryFindExistingThread = false;
    bool system = false;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "chatthread/startNewChatThread",
                                            .description = "Fetch a cacheable copy of a chat thread",
                                            .queueId = "chatthread"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        CacheableRequest<CacheableChatThread>::Members(member);
        member("message", message);
        member("recipientUserIds", recipientUserIds);
        member("tryFindExistingThread", tryFindExistingThread);
        member("system", system);
    }
};

} // namespace wire::ChatRequests
