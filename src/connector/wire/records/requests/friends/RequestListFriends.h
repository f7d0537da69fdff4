#pragma once

#include "connector/wire/CacheableRequest.h"
#include "connector/wire/records/social/CacheableFriendshipList.h"

class RequestListFriends : public CacheableRequest<CacheableFriendshipList> {
public:
    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{
            .uri = "friends/listFriends",
            .description = "List friends and pending invitations sent to you as well as those sent from you",
            .queueId = "friends"};
        return attribute;
    }
    void Members(JsonMembers& member) override { CacheableRequest<CacheableFriendshipList>::Members(member); }
};
