/*
 * Pairs an action with its describing text; the action pointer is null until one is set.
 */
#pragma once

#include "connector/wire/records/clan/ClanAction.h"

/// One available action and its description.
struct ClanActionWithDescription {
    QString Description;
    std::shared_ptr<ClanAction> Action;

    void Members(JsonMembers& member)
    {
        member("description", Description);
        member("action", Action);
    }
};
