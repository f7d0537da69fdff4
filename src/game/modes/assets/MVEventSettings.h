#pragma once

#include "game/modes/assets/EventSettings.h"

/// The built-in event settings, which the client property "EventSettings" replaces.
class MVEventSettings {
public:
    const EventSettings& Settings() const { return _eventSettings; }
    void SetSettings(const EventSettings& settings) { _eventSettings = settings; }

    void Members(JsonMembers& member) { member("EventSettings", _eventSettings); }

private:
    EventSettings _eventSettings;
};
