#pragma once

#include "engine/core/Json.h"

/// A clan id, as the clan requests take it.
struct ClanId {
    qint64 Id = 0;

    ClanId() = default;
    explicit ClanId(qint64 id) : Id(id) {}

    void Members(JsonMembers& member) { member("id", Id); }
};
