#pragma once

#include "connector/wire/records/KeyValue.h"

#include <QList>
#include <QString>

/// One custom event of a batch, stamped with the local wall-clock time at which it was made.
class BatchedEventData {
public:
    BatchedEventData() = default;
    /// Keeps a copy of the tracking variables, so later changes to the caller's list do not reach the event.
    BatchedEventData(QString eventName, const QList<KeyValue>& tracks);

    const QString& Name() const { return _name; }
    qint64 ClientTimestamp() const { return _clientTimestamp; }
    const QList<KeyValue>& Tracks() const { return _tracks; }

    void Members(JsonMembers& member)
    {
        member("name", _name);
        member("value", _value);
        member("clientTimestamp", _clientTimestamp);
        member("tracks", _tracks);
    }

private:
    QString _name;
    QString _value; // the server has the member, but no event carries a value
    qint64 _clientTimestamp = 0;
    QList<KeyValue> _tracks;
};
