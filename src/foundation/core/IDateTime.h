#pragma once

#include "engine/core/DateTime.h"

/// The time, for code that must be given its clock so that a test can hand it another.
class IDateTime {
public:
    virtual ~IDateTime() = default;
    virtual DateTime UtcNow() const = 0;
};

/// The game's own clock.
class DateTimeCore : public IDateTime {
public:
    DateTime UtcNow() const override;
};
