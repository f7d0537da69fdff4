#pragma once

#include "engine/core/Json.h"

/// One member of a clan.
struct ClanMember {
    qint64 UserId = 0;

    void Members(JsonMembers& member) { member("userId", UserId); }
};
