/*
 * Searches for users who are online now through user/findOnlineUsers, narrowed by a namespace, a
 * reference value and a list of statistics requests.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/user/FindOnlineUsersResponse.h"
#include "connector/wire/records/user/FindOnlineUsersStatisticsRequest.h"

class RequestFindOnlineUsers : public Request<FindOnlineUsersResponse> {
public:
    QString onlineNamespace;
    /* The default of 0 is sent as it stands if the caller sets nothing, so a caller who wants a
       certain number of users has to state it. */
    qint32 desiredNumberOfUsers = 0;
    qint64 referenceValue = 0;
    QList<FindOnlineUsersStatisticsRequest> statisticsRequests;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "user/findOnlineUsers",
                                            .description = "Finds a set of users currently online in this game"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<FindOnlineUsersResponse>::Members(member);
        member("onlineNamespace", onlineNamespace);
        member("desiredNumberOfUsers", desiredNumberOfUsers);
        member("referenceValue", referenceValue);
        member("statisticsRequests", statisticsRequests);
    }
};
