/*
 * Reads one user through user/readOtherUser; the answer is a User, not a UserList.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/user/User.h"

class RequestReadUser : public Request<User> {
public:
    /* Has the same type and JSON key as the list in RequestReadUsers. */
    QList<QString> userIds;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "user/readOtherUser",
                                            .description = "Reads one user from the server."};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<User>::Members(member);
        member("userIds", userIds);
    }
};
