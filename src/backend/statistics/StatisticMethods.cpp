/*
 * Turns the callers' parameter sets into requests and matches the answers back to them by
 * position. Reads into records use ToEntry, while the older reads by name go through ToRequest.
 * The older reads settle their promises once the answer or a failure arrives; updates are sent
 * without a result.
 */
#include "backend/statistics/StatisticMethods.h"

namespace CorvaneApi {

GetStatisticsRequestEntry StatisticMethods::ToEntry(const GetUserStatsParameters& set,
                                                    const StatisticRecords::Names& names)
{
    GetStatisticsRequestEntry entry;
    entry.aggregation = EnumUtils::GetId(set.AggregationPeriod);
    entry.aggregationOffset = set.AggregationOffset;
    // Without an owner, or below without a rival, the type and id fields keep the defaults of the
    // wire record.
    if (set.StatisticOwner) {
        entry.ownerType = set.StatisticOwner->Type;
        entry.ownerId = set.StatisticOwner->Id;
    }
    entry.timeType = EnumUtils::GetId(set.TimeType);
    entry.statisticNames = names.Plain;
    entry.rivalryStatisticNames = names.Rivalry;
    if (set.Rival) {
        entry.rivalType = set.Rival->Type;
        entry.rivalId = set.Rival->Id;
    }
    return entry;
}

// Also serves the batch call, whose sets are passed as these parameters.
StatisticGetRequest StatisticMethods::ToRequest(const UserStatisticsParameters& parameters)
{
    StatisticGetRequest request;
    request.Names = parameters.StatisticNames;
    if (parameters.UserId)
        request.Owner = StatisticOwner::FromUserId(*parameters.UserId);
    request.TimeType = parameters.TimeType;
    request.AggregationPeriod = parameters.AggregationPeriod;
    request.AggregationPeriodOffset = parameters.AggregationPeriodOffset;
    return request;
}

Promise<QList<StatisticGetResponse>> StatisticMethods::GetUserStatistics(const UserStatisticsParameters& parameters)
{
    const Promise<QList<StatisticGetResponse>> result;
    Requests->GetStatistics(QList<StatisticGetRequest>{ToRequest(parameters)})
        .Then(Owner::Process(),
              [result](const QList<QList<StatisticGetResponse>>& lists) {
                  // The answer holds one list per request and one request was sent, so the first
                  // list is the result; the check keeps first() from running on an empty list.
                  if (lists.isEmpty())
                      result.Reject(Exception("The server answered no statistics read"));
                  else
                      result.Resolve(lists.first());
              })
        .Catch(Owner::Process(), [result](const std::exception&) { result.Reject(std::current_exception()); });
    return result;
}

Promise<QList<QList<StatisticGetResponse>>>
StatisticMethods::GetUserStatisticsBatch(const QList<UserStatisticsParametersInBatch>& userStatisticsParameters)
{
    // Nothing is sent for an empty batch, and the caller still gets a promise, already resolved
    // with an empty list.
    if (userStatisticsParameters.isEmpty()) {
        Utils::LogWarning(StatisticRecords::Tag, "got GetUserStatisticsBatch call with no GetUserStatisticsParameters, "
                                                 "will not do anything.");
        return Promise<QList<QList<StatisticGetResponse>>>::Resolved(QList<QList<StatisticGetResponse>>());
    }
    QList<StatisticGetRequest> requests;
    QList<Promise<QList<StatisticGetResponse>>> pending;
    for (const UserStatisticsParametersInBatch& set : userStatisticsParameters) {
        requests.append(ToRequest(set));
        // Each set receives its own promise before the request goes out. Both lists grow together,
        // so pending[i] belongs to requests[i].
        const Promise<QList<StatisticGetResponse>> each;
        set.ResultAction(each);
        pending.append(each);
    }
    const Promise<QList<QList<StatisticGetResponse>>> result;
    // One request serves the whole batch, so its failure rejects each set's promise as well as the
    // common one; otherwise some callers would wait forever.
    const auto rejectAll = [result, pending](const std::exception_ptr& failure) {
        for (const auto& each : pending)
            each.Reject(failure);
        result.Reject(failure);
    };
    Requests->GetStatistics(requests)
        .Then(Owner::Process(),
              [result, pending, rejectAll](const QList<QList<StatisticGetResponse>>& lists) {
                  // Answers are matched by index alone, so with 3 sets and 2 lists there is no
                  // telling which set was left out, and all are rejected.
                  if (lists.size() != pending.size()) {
                      rejectAll(
                          std::make_exception_ptr(Exception("promises and result list does not match, server error?")));
                      return;
                  }
                  for (qsizetype i = 0; i < pending.size(); ++i)
                      pending[i].Resolve(lists[i]);
                  // The common promise is resolved last, after those of the single sets.
                  result.Resolve(lists);
              })
        .Catch(Owner::Process(), [rejectAll](const std::exception&) { rejectAll(std::current_exception()); });
    return result;
}

// Converts the changes in order and sends them in one call. ToStatisticUpdate leaves the third
// field empty, as these changes concern the caller's own statistics.
void StatisticMethods::UpdateMyStatistics(const QList<MyStatisticUpdate>& statisticUpdate)
{
    QList<StatisticUpdate> updates;
    for (const MyStatisticUpdate& update : statisticUpdate)
        updates.append(update.ToStatisticUpdate());
    Requests->UpdateStatistics(updates);
}

} // namespace CorvaneApi
