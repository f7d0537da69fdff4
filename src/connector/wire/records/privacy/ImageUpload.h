#pragma once

#include "connector/wire/records/KeyValue.h"
#include "connector/wire/records/Response.h"

/// Where and with which form fields to upload an image; sent back to complete the upload.
struct ImageUpload : Response {
    QString url;
    QString imageId;
    QList<KeyValue> postParameters;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("url", url);
        member("imageId", imageId);
        member("postParameters", postParameters, JsonFlag::OneOrMany);
    }
};
