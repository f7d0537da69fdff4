#pragma once

#include "backend/CorvaneRequests.h"
#include "backend/statistics/StatisticGetRequest.h"
#include "backend/statistics/StatisticGetResponse.h"
#include "backend/statistics/StatisticUpdate.h"
#include "connector/wire/records/requests/statistic/RequestGetStatistics.h"
#include "connector/wire/records/requests/statistic/RequestUpdateStatistics.h"

namespace CorvaneApi {

/// The statistics requests. Each goes on the default queue, needs a login and is not kept across restarts.
class StatisticRequests : public CorvaneRequests {
public:
    using CorvaneRequests::CorvaneRequests;

    /// One list of periods per read, in order. Periods are on the device's local clock.
    Promise<QList<QList<StatisticGetResponse>>> GetStatistics(const QList<StatisticGetRequest>& requests) const;
    Promise<std::shared_ptr<GetStatisticsResponse>> GetStatistics(RequestGetStatistics request) const;

    Promise<> UpdateStatistics(const QList<StatisticUpdate>& statisticUpdates) const;
    Promise<std::shared_ptr<UpdateStatisticsResponse>>
    UpdateStatistics(QList<UpdateStatisticEntry> statisticUpdates, QList<GetUpdatedStatisticRequest> requests) const;

    /// Metadata as the wire's pairs, in order; none without metadata.
    static QList<KeyValue> ToPairs(const std::shared_ptr<const StatisticMetadata>& metadata);

private:
    /// Throws for a name that comes twice in one period, or a metadata key twice in one entry.
    static QList<QList<StatisticGetResponse>> ToResponses(const GetStatisticsResponse& answer);
};

} // namespace CorvaneApi
