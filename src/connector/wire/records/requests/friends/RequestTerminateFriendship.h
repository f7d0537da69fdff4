#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/Response.h"

class RequestTerminateFriendship : public Request<Response> {
public:
    qint64 friendUserId = 0;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{
            .uri = "friends/terminateFriendship", .description = "Terminate friendship", .queueId = "friends"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<Response>::Members(member);
        member("friendUserId", friendUserId);
    }
};
