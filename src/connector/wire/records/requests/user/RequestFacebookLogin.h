/*
 * Logs in a Facebook user through user/loginFacebookUser, answered with a SessionUser.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/user/SessionUser.h"

class RequestFacebookLogin : public Request<SessionUser> {
public:
    std::shared_ptr<SessionUser> user;
    QString advertisingId;

    const APIAttribute& GetAttribute() const override
    {
        /* Must stay callable without a login, as this call is itself a way to log in. */
        static const APIAttribute attribute{
            .uri = "user/loginFacebookUser", .description = "Logins a facebook user.", .requiresLogin = false};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<SessionUser>::Members(member);
        member("user", user);
        member("advertisingId", advertisingId);
    }
};
