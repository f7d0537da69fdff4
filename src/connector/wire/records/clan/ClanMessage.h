/*
 * Maps one chat entry between JSON and its sender, time, text and reactions; the numbers start at
 * 0 and the list empty.
 */
#pragma once

#include "connector/wire/records/clan/ClanMessageReaction.h"

/// One chat message with its reactions.
struct ClanMessage {
    qint64 SenderUserId = 0;
    qint64 Timestamp = 0;
    QString Message;
    QList<ClanMessageReaction> Reactions;

    void Members(JsonMembers& member)
    {
        member("senderUserId", SenderUserId);
        member("timestamp", Timestamp);
        member("message", Message);
        member("reactions", Reactions, JsonFlag::OneOrMany);
    }
};
