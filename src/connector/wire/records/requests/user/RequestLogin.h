/*
 * Logs in a user through user/login, sending the known user data and getting a SessionUser back.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/user/SessionUser.h"

class RequestLogin : public Request<SessionUser> {
public:
    std::shared_ptr<SessionUser> user;
    QString advertisingId;
    /* Starts false, so a login asks for a device update only when the caller says so. */
    bool updateDevice = false;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{
            .uri = "user/login", .description = "Logins the user.", .requiresLogin = false};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<SessionUser>::Members(member);
        member("user", user);
        member("advertisingId", advertisingId);
        member("updateDevice", updateDevice);
    }
};
