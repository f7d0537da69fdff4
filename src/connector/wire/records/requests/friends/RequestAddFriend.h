#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/user/SessionUser.h"

class RequestAddFriend : public Request<SessionUser> {
public:
    std::shared_ptr<SessionUser> user;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{
            .uri = "friends/addFriend", .description = "Follows another user", .queueId = "friends"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<SessionUser>::Members(member);
        member("user", user);
    }
};
