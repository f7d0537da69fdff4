#pragma once

#include "engine/core/Json.h"

/// Tunes the event features. The client property "EventSettings".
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
        member("GemCostPerHourToUnlockEvents", GemCostPerHourToUnlockEvents);
        member("UpcomingEventTimeLimitInHours", UpcomingEventTimeLimitInHours);
        member("RandomizeNeverEnding", RandomizeNeverEnding);
        member("NeverEndingTimeDisplayLimitInHours", NeverEndingTimeDisplayLimitInHours);
        member("UnlockLevel", UnlockLevel);
    }
};
