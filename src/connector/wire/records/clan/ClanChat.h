#pragma once

#include "connector/wire/records/clan/ClanMessage.h"

/// A clan's chat and the time of its last change.
struct ClanChat {
    qint64 LastUpdate = 0;
    QList<ClanMessage> Messages;

    void Members(JsonMembers& member)
    {
        member("lastUpdate", LastUpdate);
        member("messages", Messages, JsonFlag::OneOrMany);
    }
};
