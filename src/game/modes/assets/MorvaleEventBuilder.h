#pragma once

#include "game/modes/assets/MorvaleEvent.h"

#include <QList>

/// The local event list, which the event runtime uses in place of the server's when local data is on.
class MorvaleEventBuilder {
public:
    const QList<MorvaleEvent>& EventData() const { return _eventData; }
    void SetEventData(const QList<MorvaleEvent>& events) { _eventData = events; }

    /// A list from its content table: a JSON array of records of every kind, as the client property
    /// "EventConfiguration" holds them. Each is prepared for use.
    static MorvaleEventBuilder FromTable(const QString& name);

private:
    QList<MorvaleEvent> _eventData;
};
