#pragma once

#include "engine/core/Json.h"

/// Tunes the event features. The client property "EventSettings". A member left out reads as its default, so the
/// defaults are what is left out when writing.
class EventSettings {
public:
    /// Gems per hour of remaining wait to unlock a waiting showdown or journey round at once.
    int GemCostPerHourToUnlockEvents = 10;
    /// How far ahead the events tab lists upcoming events.
    int UpcomingEventTimeLimitInHours = 24;
    /// Rotate never-ending journeys in a shuffled order rather than in list order.
    bool RandomizeNeverEnding = true;
    /// A never-ending journey with more time left than this shows its end date instead of a countdown.
    int NeverEndingTimeDisplayLimitInHours = 24;
    /// The player level at which events unlock.
    int UnlockLevel = 3;

    bool operator==(const EventSettings&) const = default;

    void Members(JsonMembers& member)
    {
        member.WithDefault("GemCostPerHourToUnlockEvents", GemCostPerHourToUnlockEvents, 10);
        member.WithDefault("UpcomingEventTimeLimitInHours", UpcomingEventTimeLimitInHours, 24);
        member.WithDefault("RandomizeNeverEnding", RandomizeNeverEnding, true);
        member.WithDefault("NeverEndingTimeDisplayLimitInHours", NeverEndingTimeDisplayLimitInHours, 24);
        member.WithDefault("UnlockLevel", UnlockLevel, 3);
    }
};
