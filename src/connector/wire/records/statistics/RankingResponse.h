#pragma once

#include "connector/wire/records/Response.h"
#include "connector/wire/records/statistics/Ranking.h"

/// A rating read from a ranking.
struct RankingResponse : Response {
    std::shared_ptr<::Ranking> Ranking;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("Ranking", Ranking);
    }
};
