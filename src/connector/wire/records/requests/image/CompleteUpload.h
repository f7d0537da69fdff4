#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/privacy/ImageLocation.h"
#include "connector/wire/records/privacy/ImageUpload.h"

namespace wire::ImageUploadRequests {

class CompleteUpload : public Request<ImageLocation> {
public:
    std::shared_ptr<ImageUpload> imageUpload;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "image/completeUpload",
                                            .description = "Completes the upload request"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<ImageLocation>::Members(member);
        member("imageUpload", imageUpload);
    }
};

} // namespace wire::ImageUploadRequests
