#pragma once

#include "engine/core/Json.h"

/// The id of a search parameter.
struct ClanSearchParam {
    QString SearchParameter;

    void Members(JsonMembers& member) { member("searchParameter", SearchParameter); }
};
