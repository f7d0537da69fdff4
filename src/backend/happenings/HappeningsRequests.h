#pragma once

#include "backend/CorvaneRequests.h"
#include "connector/wire/records/happenings/HappeningsResponses.h"

namespace CorvaneApi::Happenings {

class HappeningsRequests : public CorvaneRequests {
public:
    using CorvaneRequests::CorvaneRequests;

    /// The happenings of a window that starts on the device's wall clock. A failure rejects with a plain Exception
    /// carrying the connector's message.
    Promise<std::shared_ptr<HappeningsResponses>> ListHappenings(DateTime searchStart, TimeSpan searchDuration) const;
};

} // namespace CorvaneApi::Happenings
