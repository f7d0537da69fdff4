#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/Response.h"

class RequestInviteToFriendship : public Request<Response> {
public:
    qint64 friendUserId = 0;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{
            .uri = "friends/inviteFriend",
            .description = "Send friendship invitation to other user - you will not be friends until invite accepted",
            .queueId = "friends"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<Response>::Members(member);
        member("friendUserId", friendUserId);
    }
};
