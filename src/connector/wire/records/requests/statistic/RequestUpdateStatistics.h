/*
 * Sends statistic changes to statistic/updateStatistics together with a list of statistics to be
 * read back, so one call can cover both.
 */
#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/statistics/GetUpdatedStatisticRequest.h"
#include "connector/wire/records/statistics/UpdateStatisticEntry.h"
#include "connector/wire/records/statistics/UpdateStatisticsResponse.h"

class RequestUpdateStatistics : public Request<UpdateStatisticsResponse> {
public:
    QList<UpdateStatisticEntry> statisticUpdates;
    /* Separate from the updates: an entry in statisticUpdates adds nothing here, so a caller who
       wants a value returned has to list it as well. */
    QList<GetUpdatedStatisticRequest> getUpdatedStatisticRequests;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "statistic/updateStatistics"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<UpdateStatisticsResponse>::Members(member);
        member("statisticUpdates", statisticUpdates);
        member("getUpdatedStatisticRequests", getUpdatedStatisticRequests);
    }
};
