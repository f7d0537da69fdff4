/*
 * Adds two reward lists to what the base class reads, fills and strips; each override runs the
 * base version first, and a list stripped as empty on export comes back when prepared for use.
 */
#include "game/modes/records/DailyChallengeEventConfiguration.h"

#include "game/modes/records/RewardLists.h"

void DailyChallengeEventConfiguration::Members(JsonMembers& member)
{
    EventConfigurationBase::Members(member);
    member("EventRewards", EventRewards);
    member("EventDefeatRewards", EventDefeatRewards);
}

void DailyChallengeEventConfiguration::SetUpForExport()
{
    EventConfigurationBase::SetUpForExport();
    DropIfEmpty(EventRewards);
    DropIfEmpty(EventDefeatRewards);
}

void DailyChallengeEventConfiguration::SetUpForUseInGame()
{
    EventConfigurationBase::SetUpForUseInGame();
    FillIfAbsent(EventRewards);
    FillIfAbsent(EventDefeatRewards);
}
