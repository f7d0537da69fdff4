#pragma once

#include "game/modes/util/EventUtil.h"

#include <QList>

/// The whole event list, as the event runtime hands it to the set-up of its live and upcoming lists.
class EventsConfig {
public:
    QList<EventConfig> EventData;
};
