/*
 * Reads several statistics in one call to statistic/getStatistics, one list entry for each thing
 * asked.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/statistics/GetStatisticsRequestEntry.h"
#include "connector/wire/records/statistics/GetStatisticsResponse.h"

class RequestGetStatistics : public Request<GetStatisticsResponse> {
public:
    QList<GetStatisticsRequestEntry> entries;

    const APIAttribute& GetAttribute() const override
    {
        /* Fields not named here, the description and queue id among them, take their APIAttribute
           defaults. */
        static const APIAttribute attribute{.uri = "statistic/getStatistics"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<GetStatisticsResponse>::Members(member);
        member("entries", entries);
    }
};
