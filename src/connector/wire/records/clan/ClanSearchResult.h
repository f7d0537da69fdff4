/*
 * Adds a list of whole clans to the common answer, whose status is handled first.
 */
#pragma once

#include "connector/wire/records/Response.h"
#include "connector/wire/records/clan/Clan.h"

/// The clans found.
struct ClanSearchResult : Response {
    QList<Clan> Result;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("result", Result, JsonFlag::OneOrMany);
    }
};
