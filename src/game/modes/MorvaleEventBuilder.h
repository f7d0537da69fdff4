#pragma once

#include "game/modes/MorvaleEvent.h"

#include <QList>

/// The local event list, which the event runtime uses in place of the server's when local data is on.
class MorvaleEventBuilder {
public:
    const QList<MorvaleEvent>& EventData() const { return _eventData; }
    void SetEventData(const QList<MorvaleEvent>& events) { _eventData = events; }

private:
    QList<MorvaleEvent> _eventData;
};
