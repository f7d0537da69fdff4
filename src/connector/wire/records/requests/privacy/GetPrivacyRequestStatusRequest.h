/*
 * Asks privacy/getPrivacyRequestStatus how a data or removal request stands, answered with the
 * same PrivacyResponse type that the accept, cancel and removal calls use.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/privacy/PrivacyResponse.h"

class GetPrivacyRequestStatusRequest : public Request<PrivacyResponse> {
public:
    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "privacy/getPrivacyRequestStatus",
                                            .description =
                                                "Check the status of the request for data or to be forgotten"};
        return attribute;
    }
    /* No request id is added here; the base members are all that is sent. */
    void Members(JsonMembers& member) override { Request<PrivacyResponse>::Members(member); }
};
