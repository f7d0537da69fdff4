/*
 * Identifies a user by a subscription receipt and transaction id through user/subscriptionLogin,
 * answered with a SessionUser.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/user/SessionUser.h"

class RequestSubscriptionLogin : public Request<SessionUser> {
public:
    QString subscriptionTransactionId;
    QString subscriptionReceipt;

    const APIAttribute& GetAttribute() const override
    {
        /* This is only the first of two steps: a normal login such as RequestLogin has to follow,
           using the password from the answer. */
        static const APIAttribute attribute{
            .uri = "user/subscriptionLogin",
            .description = "If we have a subscription receipt, this request can be used to login that user, NOTE that "
                           "login has to be called after this call using password this request supplies",
            .requiresLogin = false};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<SessionUser>::Members(member);
        member("subscriptionTransactionId", subscriptionTransactionId);
        member("subscriptionReceipt", subscriptionReceipt);
    }
};
