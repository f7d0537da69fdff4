/*
 * Asks for an account token to be sent to the user's registered email, for a user who can't log
 * in.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/Response.h"
#include "connector/wire/records/user/SessionUser.h"

/* The answer is a plain Response, not a SessionUser: the token travels by email, and
   RequestReadUserWithAccountToken can then redeem it. */
class RequestUserRecoveryWithEmailAndAccountToken : public Request<Response> {
public:
    std::shared_ptr<SessionUser> user;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "user/userRecoveryWithEmailAndAccountToken",
                                            .description =
                                                "Requests a account token to be sent to the registered email. Will "
                                                "send user_not_found ServerError if the email is not found.",
                                            .requiresLogin = false};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<Response>::Members(member);
        member("user", user);
    }
};
