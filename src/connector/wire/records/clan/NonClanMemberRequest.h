#pragma once

#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"

#include <QString>

/// One pending request of a non-member of a clan, decoded from its JSON text.
struct NonClanMemberRequest {
    OrderedMap<QString, JsonValue> request;
};
