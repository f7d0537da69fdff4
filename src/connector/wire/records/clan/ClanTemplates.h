#pragma once

#include "connector/wire/records/Response.h"
#include "connector/wire/records/clan/ClanTemplate.h"

/// The kinds of clan that can be created.
struct ClanTemplates : Response {
    QList<ClanTemplate> Templates;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("templates", Templates, JsonFlag::OneOrMany);
    }
};
