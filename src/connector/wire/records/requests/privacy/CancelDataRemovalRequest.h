/*
 * Withdraws a data removal request through privacy/cancelDataRemoval, the counterpart of
 * RequestDataRemovalRequest.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/privacy/PrivacyResponse.h"

class CancelDataRemovalRequest : public Request<PrivacyResponse> {
public:
    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "privacy/cancelDataRemoval",
                                            .description = "Cancel a request to be forgotten"};
        return attribute;
    }
    /* Adds no field, so nothing in this class's own JSON names which removal is meant. */
    void Members(JsonMembers& member) override { Request<PrivacyResponse>::Members(member); }
};
