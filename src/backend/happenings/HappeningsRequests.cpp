/*
 * Builds the request for a window of happenings, hands it to the executor's queue and turns the
 * executor's callback into a promise.
 */
#include "backend/happenings/HappeningsRequests.h"

#include "backend/Utils.h"
#include "connector/wire/records/requests/happenings/ListHappeningsRequest.h"

namespace CorvaneApi::Happenings {

Promise<std::shared_ptr<HappeningsResponses>> HappeningsRequests::ListHappenings(DateTime searchStart,
                                                                                 TimeSpan searchDuration) const
{
    // The server reads the start as local wall-clock time, counted from 1970 as if it were UTC.
    const DateTime wallClock = searchStart.Kind() == DateTimeKind::Utc ? searchStart.ToLocalTime() : searchStart;
    wire::HappeningsRequests::ListHappeningsRequest request;
    // Both sides of the subtraction are without a time zone, so no offset slips in: midnight on 2
    // January 1970 on the device's clock gives 86400 wherever the device is. The division drops
    // fractions of a second.
    request.searchStartEpochSecondsClientTimeZone =
        (wallClock.WithKind(DateTimeKind::Unspecified) - DateTime(1970, 1, 1)).Ticks() / TimeSpan::TicksPerSecond;
    request.clientTimeZoneId = Utils()->GetTimeZoneId();
    request.searchDurationSeconds = searchDuration.Ticks() / TimeSpan::TicksPerSecond;

    // The callback holds a copy of this promise, and settling the copy settles the one returned to
    // the caller.
    const Promise<std::shared_ptr<HappeningsResponses>> result;
    QueueExecutor()->QueueRequest(std::move(request), [result](std::shared_ptr<HappeningsResponses> response,
                                                               std::shared_ptr<const Error> error) {
        if (error)
            result.Reject(Exception(error->Message));
        else
            result.Resolve(std::move(response));
    });
    return result;
}

} // namespace CorvaneApi::Happenings
