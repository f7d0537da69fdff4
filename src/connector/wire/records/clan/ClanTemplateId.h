#pragma once

#include "engine/core/Json.h"

/// A clan template id.
struct ClanTemplateId {
    qint64 Id = 0;

    void Members(JsonMembers& member) { member("id", Id); }
};
