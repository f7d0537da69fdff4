#pragma once

#include "connector/wire/records/Response.h"
#include "connector/wire/records/statistics/GetUpdatedStatisticResponse.h"

/// One element per query of values to return.
struct UpdateStatisticsResponse : Response {
    QList<GetUpdatedStatisticResponse> getUpdatedStatisticResponses;

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("getUpdatedStatisticResponses", getUpdatedStatisticResponses, JsonFlag::OneOrMany);
    }
};
