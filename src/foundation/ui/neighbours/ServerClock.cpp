#include "foundation/ui/neighbours/ServerClock.h"

#include "engine/core/Clock.h"
#include "engine/core/Services.h"

DateTime ServerClock::Now()
{
    if (const ServerClock* clock = Services::Find<ServerClock>())
        return clock->GetServerTime();
    // Without the player state, as in a widget's own test, the device's clock stands in.
    return Clock::UtcNow();
}
