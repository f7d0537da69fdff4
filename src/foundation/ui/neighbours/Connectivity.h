#pragma once

#include "engine/core/Event.h"

/// Whether the game can reach the internet, and word when that changes. The connection watch provides it.
class Connectivity {
public:
    virtual ~Connectivity() = default;
    virtual bool HasConnection() const = 0;

    Event<> AppLostConnection;
    Event<> AppReConnected;
};
