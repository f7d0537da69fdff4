#pragma once

#include "engine/core/Json.h"

#include <algorithm>

/// Tunes the daily challenge. The client property "DailyChallengeSettings".
class DailyChallengeSettings {
public:
    bool ReminderEnabled = false;
    /// The hour of the day of the reminder.
    int ScheduleToShowHour = 19;
    /// The price of mending a broken streak, times one more than the number of earlier mends.
    int BaseRecoveryCost = 10;
    int MaxRecoveryCost = 50;
    /// The player level at which the daily challenge unlocks.
    int UnlockLevel = 5;

    /// What the next streak recovery costs after `recoveriesBought` earlier ones.
    int RecoveryCost(int recoveriesBought) const
    {
        return std::min(BaseRecoveryCost * (recoveriesBought + 1), MaxRecoveryCost);
    }

    bool operator==(const DailyChallengeSettings&) const = default;

    void Members(JsonMembers& member)
    {
        member("ReminderEnabled", ReminderEnabled);
        member.WithDefault("ScheduleToShowHour", ScheduleToShowHour, 19);
        member.WithDefault("BaseRecoveryCost", BaseRecoveryCost, 10);
        member.WithDefault("MaxRecoveryCost", MaxRecoveryCost, 50);
        member.WithDefault("UnlockLevel", UnlockLevel, 5);
    }
};
