#pragma once

#include "connector/wire/records/statistics/GetUpdatedStatisticResponse.h"

/// The values returned by an update, as an element.
struct UpdateStatisticsResponseEntry {
    QList<GetUpdatedStatisticResponse> updatedStatisticResponses;

    void Members(JsonMembers& member)
    {
        member("updatedStatisticResponses", updatedStatisticResponses, JsonFlag::OneOrMany);
    }
};
