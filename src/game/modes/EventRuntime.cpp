/*
 * Finds the provided event runtime on each call, with a lasting empty one as fallback.
 */
#include "game/modes/EventRuntime.h"

#include "engine/core/Services.h"

EventRuntime& EventsRuntime()
{
    static EventRuntime none;
    auto* provided = Services::Find<EventRuntime>();
    return provided ? *provided : none;
}
