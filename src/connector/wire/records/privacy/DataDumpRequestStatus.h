#pragma once

#include "connector/wire/records/Response.h"
#include "connector/wire/records/privacy/DataRequestState.h"

/// A data export: the account, where it goes, its state and the password of the exported archive. The
/// text form never shows the password.
struct DataDumpRequestStatus : Response {
    qint64 userId = 0;
    QString email;
    QString state;
    QString password;

    /// None for a state it does not know.
    DataRequestState GetState() const;
    bool HasPassword() const { return !password.isEmpty(); }
    QString ToString() const;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("userId", userId);
        member("email", email);
        member("state", state);
        member("password", password);
    }
};
