/*
 * Takes the time from the engine's Clock, keeping no state.
 */
#include "foundation/core/IDateTime.h"

#include "engine/core/Clock.h"

DateTime DateTimeCore::UtcNow() const
{
    return Clock::UtcNow();
}
