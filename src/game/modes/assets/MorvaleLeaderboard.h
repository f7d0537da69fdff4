/*
 * Holds the payout entries and the head count of a room as plain values and maps both to JSON
 * through Members.
 */
#pragma once

#include "engine/core/Json.h"
#include "game/modes/rewards/LeaderboardConfig.h"

#include <QList>

/// The payout table of a leaderboard event and the size of its rooms.
class MorvaleLeaderboard {
public:
    int MaxPeople() const { return _maxPeople; }
    void SetMaxPeople(int maxPeople) { _maxPeople = maxPeople; }
    const QList<Global::LeaderboardConfig>& LeaderboardConfigs() const { return _leaderboardConfigs; }
    void SetLeaderboardConfigs(const QList<Global::LeaderboardConfig>& configs) { _leaderboardConfigs = configs; }

    void Members(JsonMembers& member)
    {
        member("MaxPeople", _maxPeople);
        // The key is singular although it holds the whole list; changing it would stop existing
        // tables from being read.
        member("LeaderboardConfig", _leaderboardConfigs);
    }

private:
    int _maxPeople = 0;
    QList<Global::LeaderboardConfig> _leaderboardConfigs;
};
