#pragma once

#include "connector/wire/records/Response.h"

/// A token for moving the account to another device, and when it expires.
struct AccountTokenResponse : Response {
    QString token;
    qint64 expiration = 0;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("token", token);
        member("expiration", expiration);
    }
};
