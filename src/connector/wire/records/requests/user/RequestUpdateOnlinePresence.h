/*
 * Updates the user's online presence through user/updateOnlinePresence and gets a
 * UserStateResponse back.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/user/UserStateResponse.h"

class RequestUpdateOnlinePresence : public Request<UserStateResponse> {
public:
    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "user/updateOnlinePresence",
                                            .description = "Updates the online presence of the user"};
        return attribute;
    }
    /* No presence value is added here; only the base members are listed. */
    void Members(JsonMembers& member) override { Request<UserStateResponse>::Members(member); }
};
