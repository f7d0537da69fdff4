#pragma once

#include "connector/wire/records/Response.h"
#include "connector/wire/records/privacy/DataRequestState.h"

/// A removal request: account, state, contact address and when it was made.
struct DataRemovalRequestStatus : Response {
    qint64 userId = 0;
    QString state;
    QString email;
    qint64 timeCreated = 0;

    /// None for a state it does not know, a processed one included.
    DataRequestState GetState() const;
    QString ToString() const;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("userId", userId);
        member("state", state);
        member("email", email);
        member("timeCreated", timeCreated);
    }
};
