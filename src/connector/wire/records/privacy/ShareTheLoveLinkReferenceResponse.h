#pragma once

#include "connector/wire/records/Response.h"

/// The reference of a share link, without the link.
struct ShareTheLoveLinkReferenceResponse : Response {
    QString linkReference;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("linkReference", linkReference);
    }
};
