#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/Response.h"

class RequestDeclineFriendshipInvite : public Request<Response> {
public:
    qint64 friendUserId = 0;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{
            .uri = "friends/declineInvite", .description = "Decline friendship invitation", .queueId = "friends"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<Response>::Members(member);
        member("friendUserId", friendUserId);
    }
};
