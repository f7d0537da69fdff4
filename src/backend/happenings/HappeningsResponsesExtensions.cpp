/*
 * Turns the connector's answer into the client's happening data, one entry per instance; a throw
 * from one conversion fails the whole list.
 */
#include "backend/happenings/HappeningsResponsesExtensions.h"

namespace CorvaneApi::Happenings {

QList<HappeningData>
HappeningsResponsesExtensions::ToHappeningsList(const std::shared_ptr<HappeningsResponses>& response)
{
    QList<HappeningData> happenings;
    if (response)
        for (const ScheduledHappeningInstance& instance : response->Instances)
            happenings.append(HappeningData(instance));
    return happenings;
}

} // namespace CorvaneApi::Happenings
