/*
 * Registers a push id through user/registerPushId; RequestUnregisterPushId is the reverse call.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/user/SessionUser.h"

class RequestRegisterPushId : public Request<SessionUser> {
public:
    /* The class has no push id field of its own, so this object is the only payload it adds. */
    std::shared_ptr<SessionUser> user;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "user/registerPushId",
                                            .description = "registers a deviceToken (push id)"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<SessionUser>::Members(member);
        member("user", user);
    }
};
