#pragma once

#include "connector/wire/CachedResponse.h"
#include "connector/wire/records/social/ChatThreadStripped.h"

/// The threads the user is a member of, without their messages.
struct CacheableChatThreadOverviewList : CachedResponse {
    QList<ChatThreadStripped> ChatThreads;

    QString CacheIdentifier() const override { return GetCachedIdentifier(); }

    static QString GetCachedIdentifier() { return QStringLiteral("myChatThreadsList"); }

    void Members(JsonMembers& member) override
    {
        CachedResponse::Members(member);
        member("chatThreadsStripped", ChatThreads, JsonFlag::OneOrMany);
    }
};
