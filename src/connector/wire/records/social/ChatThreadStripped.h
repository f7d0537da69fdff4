#pragma once

#include "engine/core/Json.h"

/// One thread of the overview.
struct ChatThreadStripped {
    qint64 ChatThreadId = 0;
    QList<qint64> ThreadMemberUserIdsList;
    QString Type;
    qint64 LastUpdated = 0;

    void Members(JsonMembers& member)
    {
        member("chatThreadId", ChatThreadId);
        member("threadMemberUserIds", ThreadMemberUserIdsList, JsonFlag::OneOrMany);
        member("type", Type);
        member("lastUpdated", LastUpdated);
    }
};
