/*
 * Asks for the parameters of an image upload; no image data is carried here.
 * RequestUserImageUploadComplete follows once the upload is done.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/privacy/UserImageUpload.h"

class RequestUserImageUpload : public Request<UserImageUpload> {
public:
    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "user/imageUpload",
                                            .description = "request upload parameters for a new user image"};
        return attribute;
    }
    void Members(JsonMembers& member) override { Request<UserImageUpload>::Members(member); }
};
