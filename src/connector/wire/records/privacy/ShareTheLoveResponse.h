#pragma once

#include "connector/wire/records/Response.h"

/// A share link.
struct ShareTheLoveResponse : Response {
    QString link;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("link", link);
    }
};
