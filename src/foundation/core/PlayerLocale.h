#pragma once

/// The language that the player chose in the game's settings, as the game numbers its languages (0 for none).
/// What lies above provides it; until then dates are written in the device's own order.
class PlayerLocale {
public:
    virtual ~PlayerLocale() = default;
    virtual int LocaleNumber() const = 0;
};
