/*
 * Tells the server that an image upload is finished, the last step after RequestUserImageUpload
 * and the upload itself.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/Response.h"

class RequestUserImageUploadComplete : public Request<Response> {
public:
    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "user/imageUploadComplete",
                                            .description = "called when the user image upload is done"};
        return attribute;
    }
    /* No upload id or result is added here. */
    void Members(JsonMembers& member) override { Request<Response>::Members(member); }
};
