#pragma once

#include "engine/core/Json.h"

/// A difficulty range.
struct DifficultyLevel {
    qint32 From = 0;
    qint32 To = 0;

    DifficultyLevel() = default;
    DifficultyLevel(qint32 from, qint32 to) : From(from), To(to) {}

    void Members(JsonMembers& member)
    {
        member("from", From);
        member("to", To);
    }
};
