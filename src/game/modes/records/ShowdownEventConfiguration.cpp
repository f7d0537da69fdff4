/*
 * Treats a list of rounds as a ladder whose length is the replay limit and whose progress is the
 * player's completion count. In play the list is present, if only empty; export drops an empty one
 * and then writes the legacy look.
 */
#include "game/modes/records/ShowdownEventConfiguration.h"

#include "game/modes/EventPlayerState.h"
#include "game/modes/records/LegacyDisplay.h"
#include "game/modes/records/RewardLists.h"

void ShowdownEventConfiguration::Members(JsonMembers& member)
{
    EventConfigurationBase::Members(member);
    member("ShowdownConfigurations", ShowdownConfigurations);
    // These defaults must match the initial values in the class, because a member equal to its
    // default is left out of the JSON.
    member.WithDefault("ShowdownCardLockedColourR", ShowdownCardLockedColourR, 1);
    member.WithDefault("ShowdownCardLockedColourG", ShowdownCardLockedColourG, 1);
    member.WithDefault("ShowdownCardLockedColourB", ShowdownCardLockedColourB, 1);
    member.WithDefault("ShowdownCardLockedColourA", ShowdownCardLockedColourA, 1);
}

void ShowdownEventConfiguration::SetUpForUseInGame()
{
    EventConfigurationBase::SetUpForUseInGame();
    FillIfAbsent(ShowdownConfigurations);
}

void ShowdownEventConfiguration::SetUpForExport()
{
    EventConfigurationBase::SetUpForExport();
    DropIfEmpty(ShowdownConfigurations);
    SetupLegacyDisplaySettings();
}

void ShowdownEventConfiguration::SetupLegacyDisplaySettings()
{
    LegacyDisplay::ApplyShowdown(*this);
}

int ShowdownEventConfiguration::ReplayLimit() const
{
    return int(ShowdownConfigurations.value_or(QList<Global::ShowdownConfig>()).size());
}

int ShowdownEventConfiguration::GetCurrentRoundNumber() const
{
    return EventPlayer().EventCompletionAmount(EventID()).value_or(0);
}

// With three rounds, two completions leave the ladder open and the third closes it. A record
// without rounds has a limit of 0 and counts as complete from the start.
bool ShowdownEventConfiguration::IsComplete() const
{
    return GetCurrentRoundNumber() >= ReplayLimit();
}
