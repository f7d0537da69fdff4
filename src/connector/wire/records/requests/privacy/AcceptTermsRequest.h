/*
 * Accepts the terms through privacy/acceptTermsOfService; the call itself is the consent, as no
 * field is added to those of the base.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/privacy/PrivacyResponse.h"

class AcceptTermsRequest : public Request<PrivacyResponse> {
public:
    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "privacy/acceptTermsOfService",
                                            .description = "Accept a new terms of service and privacy policy"};
        return attribute;
    }
    /* A future field, such as a version, would be listed here. */
    void Members(JsonMembers& member) override { Request<PrivacyResponse>::Members(member); }
};
