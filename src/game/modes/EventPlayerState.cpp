/*
 * Supplies the clock-based defaults and finds the player state in use.
 */
#include "game/modes/EventPlayerState.h"

#include "engine/core/Clock.h"
#include "engine/core/Services.h"

DateTime EventPlayerState::ServerTime() const
{
    return Clock::UtcNow();
}

DateTime EventPlayerState::JourneyThemeDateTime() const
{
    return Clock::UtcNow().AddDays(-1);
}

EventPlayerState& EventPlayer()
{
    // Static, so the returned reference stays valid; the provider is looked up again on every
    // call.
    static EventPlayerState newPlayer;
    auto* provided = Services::Find<EventPlayerState>();
    return provided ? *provided : newPlayer;
}
