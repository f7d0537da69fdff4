#pragma once

#include "connector/wire/records/Response.h"

/// Where a stored image can be fetched.
struct ImageLocation : Response {
    QString imageId;
    QString url;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("imageId", imageId);
        member("url", url);
    }
};
