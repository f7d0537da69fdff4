/*
 * Turns lists of reads and updates into wire requests, and the answers to reads back into entries.
 * The overloads that take callers' types convert them and call the overloads that take wire types,
 * which do the sending. A read's promise resolves only once the whole answer is converted, so the
 * caller gets all the lists or a failure.
 */
#include "backend/statistics/StatisticRequests.h"

#include "backend/Utils.h"

namespace CorvaneApi {

Promise<QList<QList<StatisticGetResponse>>>
StatisticRequests::GetStatistics(const QList<StatisticGetRequest>& requests) const
{
    RequestGetStatistics request;
    for (const StatisticGetRequest& each : requests) {
        GetStatisticsRequestEntry entry;
        // Without an owner the type and id keep the defaults of the wire entry.
        if (each.Owner) {
            entry.ownerType = each.Owner->Type;
            entry.ownerId = each.Owner->Id;
        }
        entry.aggregation = EnumUtils::GetId(each.AggregationPeriod);
        entry.aggregationOffset = each.AggregationPeriodOffset;
        entry.timeType = EnumUtils::GetId(each.TimeType);
        for (const StatisticName& name : each.Names)
            entry.statisticNames.append(name.ToString());
        // Entries are sent in the order of the reads. ToResponses makes one list per answered
        // entry, so the caller matches lists to reads by position alone.
        request.entries.append(entry);
    }
    const Promise<QList<QList<StatisticGetResponse>>> result;
    // The copies of result held by the callbacks share their state with the one returned, so
    // settling a copy settles the caller's promise.
    GetStatistics(std::move(request))
        .Then(Owner::Process(),
              [result](const std::shared_ptr<GetStatisticsResponse>& answer) {
                  // A duplicate that makes ToResponses throw is caught here and rejects the
                  // promise the caller holds.
                  try {
                      result.Resolve(ToResponses(*answer));
                  } catch (const std::exception&) {
                      result.Reject(std::current_exception());
                  }
              })
        .Catch(Owner::Process(), [result](const std::exception&) { result.Reject(std::current_exception()); });
    return result;
}

Promise<std::shared_ptr<GetStatisticsResponse>> StatisticRequests::GetStatistics(RequestGetStatistics request) const
{
    return Send(std::move(request));
}

Promise<> StatisticRequests::UpdateStatistics(const QList<StatisticUpdate>& statisticUpdates) const
{
    QList<UpdateStatisticEntry> entries;
    for (const StatisticUpdate& update : statisticUpdates) {
        UpdateStatisticEntry entry;
        entry.name = update.Name.ToString();
        if (update.Owner) {
            entry.ownerType = update.Owner->Type;
            entry.ownerId = update.Owner->Id;
        }
        entry.value = update.Value;
        entry.metadata = ToPairs(update.Metadata);
        entries.append(entry);
    }
    // The empty second list asks for no values before or after the update, so only success or
    // failure is left to pass on.
    return Utils::ToNonGenericPromise(UpdateStatistics(entries, {}));
}

Promise<std::shared_ptr<UpdateStatisticsResponse>>
StatisticRequests::UpdateStatistics(QList<UpdateStatisticEntry> statisticUpdates,
                                    QList<GetUpdatedStatisticRequest> requests) const
{
    RequestUpdateStatistics request;
    request.statisticUpdates = std::move(statisticUpdates);
    request.getUpdatedStatisticRequests = std::move(requests);
    return Send(std::move(request));
}

QList<KeyValue> StatisticRequests::ToPairs(const std::shared_ptr<const StatisticMetadata>& metadata)
{
    QList<KeyValue> pairs;
    if (metadata)
        for (const auto& [key, value] : *metadata)
            pairs.append(KeyValue(key, value));
    return pairs;
}

// The nesting of the answer is kept: 2 entries of 3 periods each give 2 lists of 3. An entry
// without periods still gives an empty list, so the lists after it keep their positions.
QList<QList<StatisticGetResponse>> StatisticRequests::ToResponses(const GetStatisticsResponse& answer)
{
    QList<QList<StatisticGetResponse>> lists;
    for (const GetStatisticsResponseEntry& entry : answer.entries) {
        QList<StatisticGetResponse> periods;
        for (const GetStatisticsAggregation& aggregation : entry.result) {
            StatisticGetResponse period;
            period.Offset = aggregation.offset;
            period.UtcFrom = Utils::ToDateTime(aggregation.from);
            period.UtcTo = Utils::ToDateTime(aggregation.to);
            for (const GetStatisticsEntry& value : aggregation.entries) {
                const StatisticName name = StatisticName::FromName(value.name);
                // Names are compared after parsing, so "kills" and "kills:default" in one period
                // count as the same name. One duplicate fails the whole read, not just its period.
                if (period.Entries.contains(name))
                    throw Exception("The statistic " + name.ToString() + " came twice in one period");
                // Made even when there are no pairs, so entries read here hold an empty map where
                // StatisticRecords leaves the metadata unset.
                auto metadata = std::make_shared<StatisticMetadata>();
                for (const KeyValue& pair : value.metadata) {
                    if (metadata->contains(pair.key))
                        throw Exception("The metadata key " + pair.key + " came twice in " + name.ToString());
                    metadata->insert(pair.key, pair.value);
                }
                StatisticEntry read;
                read.Name = name;
                read.Value = qint32(value.value);
                read.Updates = value.updates;
                read.LastUpdate = Utils::ToDateTime(value.lastUpdate);
                read.Metadata = std::move(metadata);
                // With 0 updates the entry is null whatever value came with it.
                read.Null = value.updates <= 0;
                period.Entries.insert(name, read);
            }
            periods.append(period);
        }
        lists.append(periods);
    }
    return lists;
}

} // namespace CorvaneApi
