/*
 * Finds the users that match a list of Facebook ids and returns them as a UserList.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/user/UserList.h"

class RequestFacebookUsersByIdWithoutStats : public Request<UserList> {
public:
    /* These are Facebook ids held as strings, not the user ids that RequestReadUsers takes. */
    QList<QString> facebookIds;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "user/readUsersByFacebookIdsWithoutStats",
                                            .description = "return all users that match the given facebook ids"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<UserList>::Members(member);
        member("facebookIds", facebookIds);
    }
};
