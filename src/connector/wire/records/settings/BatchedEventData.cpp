#include "connector/wire/records/settings/BatchedEventData.h"

#include "connector/wire/Utils.h"

BatchedEventData::BatchedEventData(QString eventName, const QList<KeyValue>& tracks)
    : _name(std::move(eventName)), _clientTimestamp(wire::Utils::GetLocalEpochTimestamp()), _tracks(tracks)
{
}
