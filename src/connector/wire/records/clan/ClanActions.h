#pragma once

#include "connector/wire/records/Response.h"
#include "connector/wire/records/clan/ClanActionWithDescription.h"

/// The actions that can be executed on clans.
struct ClanActions : Response {
    QList<ClanActionWithDescription> Actions;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("actions", Actions, JsonFlag::OneOrMany);
    }
};
