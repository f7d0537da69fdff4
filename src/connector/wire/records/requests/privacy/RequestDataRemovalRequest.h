/*
 * Asks to be forgotten through privacy/requestDataRemoval, sending an email address along;
 * CancelDataRemovalRequest takes it back.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/privacy/PrivacyResponse.h"

class RequestDataRemovalRequest : public Request<PrivacyResponse> {
public:
    /* A null QString until the caller sets it; the class passes it on without checking the format. */
    QString email;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "privacy/requestDataRemoval",
                                            .description = "Request to be forgotten"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<PrivacyResponse>::Members(member);
        member("email", email);
    }
};
