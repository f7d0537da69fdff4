/*
 * Removes a push token through user/unregisterPushId, mirroring RequestRegisterPushId in payload
 * and answer type.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/user/SessionUser.h"

class RequestUnregisterPushId : public Request<SessionUser> {
public:
    /* Null until the caller sets it, and shared with any other holder. */
    std::shared_ptr<SessionUser> user;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "user/unregisterPushId", .description = "unregister a push token"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<SessionUser>::Members(member);
        member("user", user);
    }
};
