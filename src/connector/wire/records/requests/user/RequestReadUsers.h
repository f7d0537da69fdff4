/*
 * Reads several users in one call to user/readUsers, answered with a UserList.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/user/UserList.h"

class RequestReadUsers : public Request<UserList> {
public:
    /* Ids are strings here, whereas ReportUserRequest holds a user id as qint64, so convert
       between them. */
    QList<QString> userIds;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "user/readUsers",
                                            .description = "Reads Multiple Users from the server."};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<UserList>::Members(member);
        member("userIds", userIds);
    }
};
