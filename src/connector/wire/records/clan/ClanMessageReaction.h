#pragma once

#include "engine/core/Json.h"

/// One reaction: the emoji's id and who reacted.
struct ClanMessageReaction {
    QString EmojieId;
    qint64 UserId = 0;

    void Members(JsonMembers& member)
    {
        member("emojieId", EmojieId);
        member("userId", UserId);
    }
};
