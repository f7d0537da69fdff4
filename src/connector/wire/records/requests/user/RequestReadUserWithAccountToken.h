/*
 * Redeems an account token through user/readUserWithAccountToken, answered with a SessionUser; no
 * login is needed, so a new device can call it.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/user/SessionUser.h"

class RequestReadUserWithAccountToken : public Request<SessionUser> {
public:
    QString token;

    RequestReadUserWithAccountToken() = default;
    /* Inside the initializer the name in parentheses is the parameter, which is moved into the
       member. Explicit, so a QString never turns into a request by accident. */
    explicit RequestReadUserWithAccountToken(QString token) : token(std::move(token)) {}

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "user/readUserWithAccountToken",
                                            .description = "Reads a user with a previouslygenerated account token",
                                            .requiresLogin = false};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<SessionUser>::Members(member);
        member("token", token);
    }
};
