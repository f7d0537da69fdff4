/*
 * Collects changes to one record and reads tied to them, then sends both in a single request. The
 * constructor fills the record with null entries, the caller changes them through
 * GetStatTransaction, and AddRequest queues reads whose promises stay open until Commit. Commit
 * sends what is no longer null and hands each queued read its response by position, so the list of
 * requests and the list of their promises must stay in step. Reads have to be added before Commit,
 * which takes its copy of both lists when called.
 */
#pragma once

#include "backend/statistics/StatisticRecords.h"
#include "backend/statistics/StatisticRequests.h"
#include "backend/statistics/UpdateGetRequestParameters.h"
#include "backend/statistics/UpdateGetResponse.h"
#include "backend/statistics/UpdateStatisticsParameters.h"

#include <optional>

namespace CorvaneApi {

/// Changes to the statistics of one record of type T, sent in one update by Commit. Every statistic starts null, so
/// only those the caller adds to are sent. AddRequest asks for statistics as they stood before and after.
template <class T>
class UpdateStatisticsTransaction {
public:
    UpdateStatisticsTransaction(const StatisticRequests& statisticRequests,
                                std::optional<UpdateStatisticsParameters> parameters)
        : _statisticRequests(statisticRequests), _updateParameters(std::move(parameters))
    {
        // Each entry gets its name and rule here, because the caller only sets values on entries
        // that already exist in the record.
        _instance = StatisticAttributeUtil::CreateInstance<T>();
        for (const auto& entry : StatisticAttributeUtil::GetStatEntries<T>())
            entry.SetStatisticEntry(
                _instance, StatisticRecords::Fresh(StatisticName::Of(entry.Prefix, Suffix()), *entry.AggregateType));
    }

    /// The record whose entries the caller changes.
    T& GetStatTransaction() { return _instance; }

    /// Throws, sending nothing, when TS holds rivalry statistics and the parameters name no rival.
    template <class TS>
    Promise<UpdateGetResponse<TS>> AddRequest(const UpdateGetRequestParameters& p)
    {
        const auto names = StatisticRecords::NamesOf<TS>(Suffix());
        // Checked before either list is touched, so a throw leaves requests and promises equal in
        // number.
        if (!names.Rivalry.isEmpty() && !p.Rival)
            throw Exception(StatisticRecords::MissingRivalMessage);
        GetUpdatedStatisticRequest request;
        if (p.StatisticOwner) {
            request.ownerType = p.StatisticOwner->Type;
            request.ownerId = p.StatisticOwner->Id;
        }
        if (p.Rival) {
            request.rivalType = p.Rival->Type;
            request.rivalId = p.Rival->Id;
        }
        request.timeType = EnumUtils::GetId(p.TimeType);
        request.aggregation = EnumUtils::GetId(p.AggregationPeriod);
        // These names carry the transaction's own suffix, so a read covers the same variant that
        // the updates change.
        request.statisticNames = names.Plain;
        request.rivalryStatisticNames = names.Rivalry;
        _getStatisticRequests.append(request);

        const Promise<GetUpdatedStatisticResponse> pending;
        // Appended together with the request above: the promise at index i belongs to the request
        // at index i, and Commit relies on that.
        _requestCallbacks.append(pending);
        const Promise<UpdateGetResponse<TS>> result;
        // Copied so that the callback, which runs after the answer arrives, does not reach back
        // into the transaction.
        const QString suffix = Suffix();
        // The raw response is turned into typed records here, where TS is still known; the shared
        // list holds only untyped responses.
        pending
            .Then(Owner::Process(),
                  [result, suffix](const GetUpdatedStatisticResponse& response) {
                      result.Resolve(UpdateGetResponse<TS>{Side<TS>(response.before.get(), suffix),
                                                           Side<TS>(response.after.get(), suffix)});
                  })
            .Catch(Owner::Process(), [result](const std::exception&) { result.Reject(std::current_exception()); });
        return result;
    }

    /// Sends the changed statistics, with the requests added before. Throws, sending nothing, when T holds rivalry
    /// statistics and the parameters name no rival.
    Promise<> Commit()
    {
        QList<UpdateStatisticEntry> updates;
        for (const auto& entry : StatisticAttributeUtil::GetStatEntries<T>()) {
            // Tested before the null check below, so a missing rival throws even when no rivalry
            // statistic was changed. It also guarantees that the rival read further down is
            // present.
            if (entry.Rivalry && !(_updateParameters && _updateParameters->Rival))
                throw Exception(StatisticRecords::MissingRivalMessage);
            const StatisticEntry& value = entry.GetStatisticEntry(_instance);
            // Null marks a statistic the caller left alone. Of three entries with one changed, a
            // single update is sent; if none changed, the request still goes out with an empty
            // list, which serves transactions that only read.
            if (value.Null)
                continue;
            UpdateStatisticEntry update;
            update.name = StatisticName::Of(entry.Prefix, Suffix()).ToString();
            if (_updateParameters && _updateParameters->StatisticOwner) {
                update.ownerType = _updateParameters->StatisticOwner->Type;
                update.ownerId = _updateParameters->StatisticOwner->Id;
            }
            if (entry.Rivalry) {
                update.rivalType = _updateParameters->Rival->Type;
                update.rivalId = _updateParameters->Rival->Id;
            }
            update.value = value.Value;
            update.metadata = StatisticRequests::ToPairs(value.Metadata);
            updates.append(update);
        }

        const Promise<> committed;
        // The callbacks work on this copy, so they do not depend on the transaction living until
        // the answer comes.
        const QList<Promise<GetUpdatedStatisticResponse>> pending = _requestCallbacks;
        // Fails the reads first and the commit last, so that no caller is left waiting on a
        // promise from AddRequest.
        const auto rejectAll = [committed, pending](const std::exception_ptr& failure) {
            for (const auto& each : pending)
                each.Reject(failure);
            committed.Reject(failure);
        };
        _statisticRequests.UpdateStatistics(updates, _getStatisticRequests)
            .Then(Owner::Process(),
                  [committed, pending, rejectAll](const std::shared_ptr<UpdateStatisticsResponse>& answer) {
                      const auto& responses = answer->getUpdatedStatisticResponses;
                      // Positions mean nothing if the counts differ: with 2 reads and 1 response,
                      // both reads and the commit are rejected and none gets a partial result.
                      // Without reads the number of responses is not looked at.
                      if (!pending.isEmpty() && responses.size() != pending.size()) {
                          const QString message = QString("server returned %1 responses but %2 requests was made")
                                                      .arg(responses.size())
                                                      .arg(pending.size());
                          Utils::LogError(StatisticRecords::Tag, message);
                          rejectAll(std::make_exception_ptr(Exception(message)));
                          return;
                      }
                      // Reads are resolved before the commit itself, each with the response at its
                      // own index.
                      for (qsizetype i = 0; i < pending.size(); ++i)
                          pending[i].Resolve(responses[i]);
                      committed.Resolve();
                  })
            .Catch(Owner::Process(), [rejectAll](const std::exception&) { rejectAll(std::current_exception()); });
        return committed;
    }

private:
    QString Suffix() const
    {
        return _updateParameters ? _updateParameters->Suffix.String : StatisticSuffix::DefaultSuffix.String;
    }

    /// One side of an update answer; its period is in UTC.
    template <class TS>
    static TS Side(const GetStatisticsAggregation* aggregation, const QString& suffix)
    {
        // A missing side still gives a full record: its period is converted from 0 at both ends,
        // and its statistics are logged and null. The offset is 0 for either side.
        return StatisticRecords::FromAggregation<TS>(aggregation, suffix,
                                                     Utils::ToUtcDateTime(aggregation ? aggregation->from : 0),
                                                     Utils::ToUtcDateTime(aggregation ? aggregation->to : 0), 0);
    }

    T _instance;
    // Held by reference, so the requests object must outlive this transaction up to the call of
    // Commit.
    const StatisticRequests& _statisticRequests;
    QList<GetUpdatedStatisticRequest> _getStatisticRequests;
    QList<Promise<GetUpdatedStatisticResponse>> _requestCallbacks;
    std::optional<UpdateStatisticsParameters> _updateParameters;
};

} // namespace CorvaneApi
