/*
 * Lists happenings through a cache and announces refreshed lists. Login and TryRefreshData take
 * the same path as an outside caller: the cache manager receives a fetch function and the
 * persisted list, and the outcome is handed on as a plain list.
 */
#include "backend/happenings/HappeningsMethods.h"

#include "engine/core/Clock.h"

namespace CorvaneApi::Happenings {

HappeningsMethods::HappeningsMethods() = default;

HappeningsMethods::~HappeningsMethods()
{
    // The event is shared by the whole process, so destroying an instance drops every subscriber.
    OnUpdated().Clear();
}

Event<QList<HappeningData>>& HappeningsMethods::OnUpdated()
{
    static Event<QList<HappeningData>> onUpdated;
    return onUpdated;
}

Promise<QList<HappeningData>> HappeningsMethods::RequestListHappenings()
{
    // Searches from the current date, not the current moment, and leaves the refresh to the cache.
    return RequestListHappenings(Clock::Now().Date(), TimeSpan::FromDays(_searchDurationInDays), false);
}

Promise<QList<HappeningData>> HappeningsMethods::RequestListHappenings(DateTime searchStart, TimeSpan searchDuration,
                                                                       bool forceRefresh)
{
    _cacheManager.SetRefreshIntervalSeconds(_refreshIntervalSeconds);
    // Read before Get runs, so that the event depends on whether a refresh was due when the
    // request was made.
    const bool due = _cacheManager.IsTimeToRefresh();
    const HappeningsRequests* requests = Requests.get();
    const auto fetch = [requests, searchStart, searchDuration] {
        const Promise<std::shared_ptr<QList<HappeningData>>> fetched;
        requests->ListHappenings(searchStart, searchDuration)
            .Then(Owner::Process(),
                  [fetched](const std::shared_ptr<HappeningsResponses>& response) {
                      // A conversion that throws rejects the promise; otherwise the cache would
                      // wait for an answer that never comes.
                      try {
                          fetched.Resolve(std::make_shared<QList<HappeningData>>(
                              HappeningsResponsesExtensions::ToHappeningsList(response)));
                      } catch (const std::exception&) {
                          fetched.Reject(std::current_exception());
                      }
                  })
            .Catch(Owner::Process(), [fetched](const std::exception&) { fetched.Reject(std::current_exception()); });
        return fetched;
    };
    return _cacheManager.Get(fetch, *_happeningsPersistedData, forceRefresh)
        .Then(this, [due](const std::shared_ptr<QList<HappeningData>>& list) {
            // A null list becomes an empty one, so callers and subscribers need no null check.
            const QList<HappeningData> happenings = list ? *list : QList<HappeningData>();
            if (due)
                OnUpdated().Raise(happenings);
            return happenings;
        });
}

void HappeningsMethods::OnLogin(const LoginResult&)
{
    RequestListHappenings();
}

void HappeningsMethods::OnLogout(bool clearPersistence)
{
    if (clearPersistence)
        _happeningsPersistedData->ClearMemoryAndFile();
}

void HappeningsMethods::TryRefreshData()
{
    RequestListHappenings();
}

} // namespace CorvaneApi::Happenings
