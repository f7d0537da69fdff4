#pragma once

#include "connector/wire/CachedResponse.h"
#include "connector/wire/records/social/ChatThreadMessage.h"

/// A chat thread with its messages.
struct CacheableChatThread : CachedResponse {
    qint64 ChatThreadId = 0;
    qint64 LastUpdated = 0;
    QString Type;
    QList<qint64> MembersList;
    QList<ChatThreadMessage> MessagesList;

    QString CacheIdentifier() const override { return GetCachedIdentifier(ChatThreadId); }

    static QString GetCachedIdentifier(qint64 chatThreadId)
    {
        return QStringLiteral("chatThread_") + QString::number(chatThreadId);
    }

    void Members(JsonMembers& member) override
    {
        CachedResponse::Members(member);
        member("chatThreadId", ChatThreadId);
        member("lastUpdate", LastUpdated);
        member("type", Type);
        member("members", MembersList, JsonFlag::OneOrMany);
        member("messages", MessagesList, JsonFlag::OneOrMany);
    }
};
