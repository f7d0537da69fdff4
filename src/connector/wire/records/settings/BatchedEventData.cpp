#include "connector/wire/records/settings/BatchedEventData.h"

#include "engine/core/Clock.h"

BatchedEventData::BatchedEventData(QString eventName, const QList<KeyValue>& tracks)
    : _name(std::move(eventName)), _clientTimestamp(Clock::Now().ToUnixMilliseconds()), _tracks(tracks)
{
}
