/*
 * Tracks progress through a list of score rounds by comparing the completion count stored under
 * the event's identifier with the number of rounds.
 */
#include "game/modes/records/SoloEventConfiguration.h"

#include "game/modes/EventPlayerState.h"
#include "game/modes/records/RewardLists.h"

void SoloEventConfiguration::Members(JsonMembers& member)
{
    EventConfigurationBase::Members(member);
    member("EventRewards", EventRewards);
    member("SoloConfigurations", SoloConfigurations);
}

void SoloEventConfiguration::SetUpForUseInGame()
{
    EventConfigurationBase::SetUpForUseInGame();
    FillIfAbsent(SoloConfigurations);
}

void SoloEventConfiguration::SetUpForExport()
{
    EventConfigurationBase::SetUpForExport();
    DropIfEmpty(SoloConfigurations);
}

int SoloEventConfiguration::ReplayLimit() const
{
    // An absent list, which export leaves in place of an empty one, counts as no rounds.
    return int(SoloConfigurations.value_or(QList<Global::SoloConfig>()).size());
}

int SoloEventConfiguration::GetCurrentRoundNumber() const
{
    // Starts at 0 for a player with no stored count; with four rounds, IsComplete turns true when
    // it reaches 4.
    return EventPlayer().EventCompletionAmount(EventID()).value_or(0);
}

bool SoloEventConfiguration::IsComplete() const
{
    return GetCurrentRoundNumber() >= ReplayLimit();
}
