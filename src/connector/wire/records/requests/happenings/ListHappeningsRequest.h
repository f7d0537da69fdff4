#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/happenings/HappeningsResponses.h"

namespace wire::HappeningsRequests {

class ListHappeningsRequest : public Request<HappeningsResponses> {
public:
    qint64 searchStartEpochSecondsClientTimeZone = 0;
    QString clientTimeZoneId;
    qint64 searchDurationSeconds = 0;

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "happenings/list", .description = ""};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<HappeningsResponses>::Members(member);
        member("searchStartEpochSecondsClientTimeZone", searchStartEpochSecondsClientTimeZone);
        member("clientTimeZoneId", clientTimeZoneId);
        member("searchDurationSeconds", searchDurationSeconds);
    }
};

} // namespace wire::HappeningsRequests
