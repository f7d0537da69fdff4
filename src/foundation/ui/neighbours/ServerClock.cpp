#include "foundation/ui/neighbours/ServerClock.h"

#include "engine/core/Clock.h"
#include "engine/core/Services.h"

DateTime ServerClock::Now()
{
    if (const ServerClock* clock = Services::Find<ServerClock>())
        return clock->GetServerTime();
    // TODO(ServerTimeUtil): GetServerTime, which adds the offset learnt from the server settings.
    return Clock::UtcNow();
}
