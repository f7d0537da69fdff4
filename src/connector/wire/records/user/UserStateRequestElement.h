#pragma once

#include "engine/core/Json.h"

/// One user state of a batched read or write.
struct UserStateRequestElement {
    qint64 requestedUserId = 0;
    QString userStateType;
    QString userStateNamespace;
    QString userStateData;

    UserStateRequestElement() = default;
    /// Throws std::invalid_argument for a null type or a namespace that the server would refuse.
    UserStateRequestElement(qint64 requestedUserId, const QString& type, const QString& nameSpace, QString dataStr);

    void Members(JsonMembers& member)
    {
        member("requestedUserId", requestedUserId);
        member("userStateType", userStateType);
        member("userStateNamespace", userStateNamespace);
        member("userStateData", userStateData);
    }
};
