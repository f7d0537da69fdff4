#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/privacy/ImageUpload.h"

namespace wire::ImageUploadRequests {

class BeginUpload : public Request<ImageUpload> {
public:
    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "image/beginUpload", .description = "Prepares an upload request"};
        return attribute;
    }
    void Members(JsonMembers& member) override { Request<ImageUpload>::Members(member); }
};

} // namespace wire::ImageUploadRequests
