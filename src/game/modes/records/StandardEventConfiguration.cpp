/*
 * Carries the win and defeat reward lists through JSON, play and export.
 */
#include "game/modes/records/StandardEventConfiguration.h"

#include "game/modes/records/RewardLists.h"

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
    // From here on both lists can be dereferenced without a check, until an export drops an empty
    // one.
    FillIfAbsent(EventRewards);
    FillIfAbsent(EventDefeatRewards);
}
