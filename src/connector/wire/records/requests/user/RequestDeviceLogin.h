/*
 * Looks up a user by a registered device through user/device, answered with a SessionUser.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/user/SessionUser.h"

class RequestDeviceLogin : public Request<SessionUser> {
public:
    /* Carries what is known of the user before login; it is separate from the SessionUser that
       comes back, and null until set. */
    std::shared_ptr<SessionUser> user;
    QString advertisingId;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "user/device",
                                            .description =
                                                "Checks if the user have registered a device that we can use.",
                                            .requiresLogin = false};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<SessionUser>::Members(member);
        member("user", user);
        member("advertisingId", advertisingId);
    }
};
