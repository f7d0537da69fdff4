#pragma once

#include "connector/wire/records/Response.h"
#include "connector/wire/records/privacy/ImageLocation.h"

/// The user's uploaded images.
struct ImageList : Response {
    QList<ImageLocation> imageLocation;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("imageLocation", imageLocation, JsonFlag::OneOrMany);
    }
};
