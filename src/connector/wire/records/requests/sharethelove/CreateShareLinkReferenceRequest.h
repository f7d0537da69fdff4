/*
 * Fetches a bare link reference from sharethelove/createLinkReference; CreateShareLinkRequest is
 * the variant that asks for a link.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/privacy/ShareTheLoveLinkReferenceResponse.h"

class CreateShareLinkReferenceRequest : public Request<ShareTheLoveLinkReferenceResponse> {
public:
    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "sharethelove/createLinkReference",
                                            .description = "fetch only a link reference, not a full link"};
        return attribute;
    }
    /* Adds no field; the reference comes back in the response and isn't kept in this object. */
    void Members(JsonMembers& member) override { Request<ShareTheLoveLinkReferenceResponse>::Members(member); }
};
