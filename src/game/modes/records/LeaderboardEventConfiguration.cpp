/*
 * Keeps a ranked event's payout brackets and room size in step with its built-in table, and works
 * out when the ranking closes. Preparing for play may derive the room size from the brackets;
 * export copies the table into the record's own members, which are the ones that Members writes.
 */
#include "game/modes/records/LeaderboardEventConfiguration.h"

#include "game/modes/EventPlayerState.h"
#include "game/modes/EventRuntime.h"
#include "game/modes/records/LegacyDisplay.h"
#include "game/modes/records/RewardLists.h"
#include "game/modes/util/EventUtil.h"

void LeaderboardEventConfiguration::Members(JsonMembers& member)
{
    StandardEventConfiguration::Members(member);
    member.WithDefault("LeaderboardType", LeaderboardType, LeaderBoardTypes::BestScore);
    member("LeaderboardConfigs", LeaderboardConfigs);
    member("MaxPeopleInLeaderboard", MaxPeopleInLeaderboard);
}

void LeaderboardEventConfiguration::SetUpForUseInGame()
{
    StandardEventConfiguration::SetUpForUseInGame();
    // A table without a room size gets the worst paid place of its last bracket: brackets 1-1, 2-3
    // and 4-10 give 10. This relies on the brackets running from best to worst, and it changes the
    // shared table itself.
    if (Leaderboard && Leaderboard->MaxPeople() == 0 && !Leaderboard->LeaderboardConfigs().isEmpty()) {
        Leaderboard->SetMaxPeople(Leaderboard->LeaderboardConfigs().last().PayoutWorstPosition);
        MaxPeopleInLeaderboard = Leaderboard->MaxPeople();
    }
}

void LeaderboardEventConfiguration::SetUpForExport()
{
    StandardEventConfiguration::SetUpForExport();
    if (Leaderboard) {
        LeaderboardConfigs = Leaderboard->LeaderboardConfigs();
        MaxPeopleInLeaderboard = Leaderboard->MaxPeople();
    }
    // Comes after the copy, so that an empty table is dropped too.
    DropIfEmpty(LeaderboardConfigs);
    SetupLegacyDisplaySettings();
}

DateTime LeaderboardEventConfiguration::GetLeaderboardEndTime(bool eventFinished) const
{
    const auto roomEnd = EventsRuntime().LeaderboardRoomEnd(*this, eventFinished);
    return roomEnd ? *roomEnd : GetEndDate(eventFinished);
}

std::optional<TimeSpan> LeaderboardEventConfiguration::GetTimeLeft() const
{
    // Measured against server time; negative once the end has passed.
    return GetLeaderboardEndTime(false) - EventPlayer().ServerTime();
}

void LeaderboardEventConfiguration::SetupLegacyDisplaySettings()
{
    LegacyDisplay::ApplyLeaderboard(*this);
}
