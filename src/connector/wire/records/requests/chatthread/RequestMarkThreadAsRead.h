#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/Response.h"

namespace wire::ChatRequests {

class RequestMarkThreadAsRead : public Request<Response> {
public:
    qint64 chatThreadId = 0;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "chatthread/markThreadAsRead",
                                            .description = "Marks a chat thread as read",
                                            .queueId = "chatthread"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<Response>::Members(member);
        member("chatThreadId", chatThreadId);
    }
};

} // namespace wire::ChatRequests
