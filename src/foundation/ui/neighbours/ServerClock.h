#pragma once

#include "engine/core/DateTime.h"

/// The server's idea of the time, as UTC.
class ServerClock {
public:
    virtual ~ServerClock() = default;
    virtual DateTime GetServerTime() const = 0;

    /// The provided clock's time; without one, the device's UTC clock.
    static DateTime Now();
};
