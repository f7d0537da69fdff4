#pragma once

#include "engine/core/Json.h"

/// One message of a chat thread.
struct ChatThreadMessage {
    QString Message;
    qint64 SenderUserId = 0;
    qint64 Timestamp = 0;
    bool SeenByRequestingUser = false;

    void Members(JsonMembers& member)
    {
        member("message", Message);
        member("senderUserId", SenderUserId);
        member("timestamp", Timestamp);
        member("seenByRequestingUser", SeenByRequestingUser);
    }
};
