#pragma once

#include "backend/CorvaneMethods.h"
#include "backend/statistics/GetUserStatsParameters.h"
#include "backend/statistics/MyStatisticUpdate.h"
#include "backend/statistics/StatisticRecords.h"
#include "backend/statistics/StatisticRequests.h"
#include "backend/statistics/UpdateStatisticsTransaction.h"
#include "backend/statistics/UserStatisticsParametersInBatch.h"

namespace CorvaneApi {

/// Reads the player's server statistics into records and changes them in transactions. It keeps no state.
class StatisticMethods : public CorvaneMethods<StatisticRequests> {
public:
    /// One list per parameter set, in order, of one T per period the server returns. Periods are on the device's
    /// local clock. Throws, sending nothing, when T holds rivalry statistics and a set names no rival.
    template <class T>
    Promise<QList<QList<T>>> GetUserStatistics(const QList<GetUserStatsParameters>& parameters)
    {
        RequestGetStatistics request;
        for (const GetUserStatsParameters& set : parameters) {
            const auto names = StatisticRecords::NamesOf<T>(set.Suffix.String);
            if (!names.Rivalry.isEmpty() && !set.Rival)
                throw Exception(StatisticRecords::MissingRivalMessage);
            request.entries.append(ToEntry(set, names));
        }
        const Promise<QList<QList<T>>> result;
        Requests->GetStatistics(std::move(request))
            .Then(Owner::Process(),
                  [result, parameters](const std::shared_ptr<GetStatisticsResponse>& answer) {
                      if (answer->entries.size() < parameters.size()) {
                          result.Reject(Exception(QString("The server answered %1 of %2 statistics reads")
                                                      .arg(answer->entries.size())
                                                      .arg(parameters.size())));
                          return;
                      }
                      QList<QList<T>> lists;
                      for (qsizetype i = 0; i < parameters.size(); ++i) {
                          QList<T> records;
                          for (const GetStatisticsAggregation& aggregation : answer->entries[i].result)
                              records.append(StatisticRecords::FromAggregation<T>(
                                  &aggregation, parameters[i].Suffix.String, Utils::ToDateTime(aggregation.from),
                                  Utils::ToDateTime(aggregation.to), aggregation.offset));
                          lists.append(records);
                      }
                      result.Resolve(lists);
                  })
            .Catch(Owner::Process(), [result](const std::exception&) { result.Reject(std::current_exception()); });
        return result;
    }

    template <class T>
    Promise<QList<T>> GetUserStatistics(const GetUserStatsParameters& parameters)
    {
        return GetUserStatistics<T>(QList<GetUserStatsParameters>{parameters})
            .Then(Owner::Process(), [](const QList<QList<T>>& lists) { return lists.first(); });
    }

    template <class T>
    UpdateStatisticsTransaction<T>
    CreateNewStatisticTransaction(std::optional<UpdateStatisticsParameters> parameters = std::nullopt)
    {
        return UpdateStatisticsTransaction<T>(*Requests, std::move(parameters));
    }

    // Obsolete: the older interface, by name and without records, kept for its old callers.

    Promise<QList<StatisticGetResponse>> GetUserStatistics(const UserStatisticsParameters& parameters);
    Promise<QList<QList<StatisticGetResponse>>>
    GetUserStatisticsBatch(const QList<UserStatisticsParametersInBatch>& userStatisticsParameters);
    /// Sent without waiting for the answer.
    void UpdateMyStatistics(const QList<MyStatisticUpdate>& statisticUpdate);

private:
    static GetStatisticsRequestEntry ToEntry(const GetUserStatsParameters& set, const StatisticRecords::Names& names);
    static StatisticGetRequest ToRequest(const UserStatisticsParameters& parameters);
};

} // namespace CorvaneApi
