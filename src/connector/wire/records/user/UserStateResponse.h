#pragma once

#include "connector/wire/records/Response.h"

/// A stored user state and which user, type and namespace it belongs to.
struct UserStateResponse : Response {
    QString userStateData;
    qint64 requestedUserId = 0;
    QString userStateType;
    QString userStateNamespace;

    qint64 RequestedUserId() const { return requestedUserId; }
    const QString& Type() const { return userStateType; }
    const QString& Namespace() const { return userStateNamespace; }

    /// The state decoded; a fresh T when there is none. Throws JsonError for text that is no T.
    template <class T>
    T GetUserState() const
    {
        return userStateData.isNull() ? T() : FromJson<T>(userStateData.toUtf8());
    }

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("userStateData", userStateData);
        member("requestedUserId", requestedUserId);
        member("userStateType", userStateType);
        member("userStateNamespace", userStateNamespace);
    }
};
