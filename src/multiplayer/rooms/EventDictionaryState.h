#pragma once

#include "engine/core/Json.h"

/// The dictionary state of an event room; times are UTC epoch milliseconds.
struct EventDictionaryState {
    qint64 WillEndEventAtUtc = 0;
    qint64 WillFinishAtUtc = 0;
    qint64 StartedEventAtUtc = 0;

    void Members(JsonMembers& member)
    {
        member("WillEndEventAtUtc", WillEndEventAtUtc);
        member("WillFinishAtUtc", WillFinishAtUtc);
        member("StartedEventAtUtc", StartedEventAtUtc);
    }
};
