#pragma once

#include "connector/wire/records/KeyValue.h"
#include "connector/wire/records/Response.h"

/// Where and with which form fields to upload a new profile picture.
struct UserImageUpload : Response {
    QString uploadId;
    QString url;
    QList<KeyValue> postParameters;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("uploadId", uploadId);
        member("url", url);
        member("postParameters", postParameters);
    }
};
