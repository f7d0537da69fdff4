/*
 * Grants experience, five gems, dust, tickets, unlockables and shards through DebugOptions inside
 * one Guard call, whose result is dropped.
 */
#include "Advanced.h"

#include "debug/DebugOptions.h"
#include "engine/core/Faults.h"

void GrantAdvancedPlayer()
{
    DebugOptions& debug = DebugOptions::Current();
    (void)Guard([&] {
        debug.GiveBiglyExp();
        for (int i = 0; i < 5; ++i)
            debug.GiveGem();
        debug.GiveDust();
        debug.GiveTickets();
        debug.GiveAllUnlockablesAndShards();
    });
}
