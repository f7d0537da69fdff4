#pragma once

#include "engine/core/Json.h"

/// One user state of a batched answer.
struct UserStateResponseElement {
    QString userStateData;
    qint64 requestedUserId = 0;
    QString userStateType;
    QString userStateNamespace;

    qint64 RequestedUserId() const { return requestedUserId; }
    const QString& Type() const { return userStateType; }
    const QString& Namespace() const { return userStateNamespace; }
    const QString& Data() const { return userStateData; }

    /// The state decoded; a fresh T when there is none. Throws JsonError for text that is no T.
    template <class T>
    T GetData() const
    {
        return userStateData.isNull() ? T() : FromJson<T>(userStateData.toUtf8());
    }

    void Members(JsonMembers& member)
    {
        member("userStateData", userStateData);
        member("requestedUserId", requestedUserId);
        member("userStateType", userStateType);
        member("userStateNamespace", userStateNamespace);
    }
};
