#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/social/OnlineStatusResponse.h"

class RequestCheckOnlineStatusForUsers : public Request<OnlineStatusResponse> {
public:
    QList<qint64> friendsToCheck;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "friends/checkOnlineStatus",
                                            .description = "Check online status for a list of userIds",
                                            .queueId = "friends",
                                            .allowDuplicate = false};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<OnlineStatusResponse>::Members(member);
        member("friendsToCheck", friendsToCheck);
    }
};
