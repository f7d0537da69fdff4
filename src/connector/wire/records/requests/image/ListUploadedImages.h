#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/privacy/ImageList.h"

namespace wire::ImageUploadRequests {

class ListUploadedImages : public Request<ImageList> {
public:
    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "image/listUploadedImages",
                                            .description = "Returns a list of images for user"};
        return attribute;
    }
    void Members(JsonMembers& member) override { Request<ImageList>::Members(member); }
};

} // namespace wire::ImageUploadRequests
