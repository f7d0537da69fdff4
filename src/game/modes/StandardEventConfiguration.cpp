/*
 * Each hook runs the base record's step first and then treats both reward lists alike: empty ones
 * are dropped for export, absent ones are filled in for the game.
 */
#include "game/modes/StandardEventConfiguration.h"

#include "game/modes/RewardLists.h"

void StandardEventConfiguration::Members(JsonMembers& member)
{
    EventConfigurationBase::Members(member);
    member("EventRewards", EventRewards);
    member("EventDefeatRewards", EventDefeatRewards);
}

void StandardEventConfiguration::SetUpForExport()
{
    EventConfigurationBase::SetUpForExport();
    DropIfEmpty(EventRewards);
    DropIfEmpty(EventDefeatRewards);
}

void StandardEventConfiguration::SetUpForUseInGame()
{
    EventConfigurationBase::SetUpForUseInGame();
    FillIfAbsent(EventRewards);
    FillIfAbsent(EventDefeatRewards);
}
