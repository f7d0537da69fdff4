#pragma once

#include "connector/wire/records/Response.h"

/// How many installations the user's links brought.
struct InstallCountResponse : Response {
    qint64 installCount = 0;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("installCount", installCount);
    }
};
