/*
 * Starts a payout by sending a name, a country code and a URL scheme to payments/startFullPayout.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/privacy/StartPayoutResponse.h"

class RequestStartFullPayout : public Request<StartPayoutResponse> {
public:
    QString firstName;
    QString lastName;
    QString countryCode;
    /* Like the other strings, this is a null QString until the caller fills it, and it goes into
       the JSON unchanged. */
    QString urlScheme;

    const APIAttribute& GetAttribute() const override
    {
        /* Duplicates follow the APIAttribute default, since allowDuplicate isn't set. */
        static const APIAttribute attribute{
            .uri = "payments/startFullPayout",
            .description = "Should be called when a user wants to trigger the real money payout procedure.",
            .persisted = true,
            .queueId = "payments"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<StartPayoutResponse>::Members(member);
        member("firstName", firstName);
        member("lastName", lastName);
        member("countryCode", countryCode);
        member("urlScheme", urlScheme);
    }
};
