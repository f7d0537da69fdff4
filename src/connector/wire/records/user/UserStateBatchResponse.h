#pragma once

#include "connector/wire/records/Response.h"
#include "connector/wire/records/user/UserStateResponseElement.h"

/// The answer to a batched read or write of user states.
struct UserStateBatchResponse : Response {
    QList<UserStateResponseElement> batchedResponse;

    const QList<UserStateResponseElement>& BatchedResponse() const { return batchedResponse; }

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("batchedResponse", batchedResponse, JsonFlag::OneOrMany);
    }
};
