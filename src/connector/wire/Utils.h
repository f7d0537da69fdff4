#pragma once

#include "connector/wire/records/KeyValue.h"
#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"

#include <QList>
#include <QString>

#include <optional>

class Error;

namespace wire::Utils {

/// Writes the value as JSON and reads it back as an object of JSON values, in member order.
template <class T>
JsonValue ConvertObjectToDictionaryViaJson(const T& value)
{
    JsonValue document;
    WriteJson(*document, value);
    return document;
}

/// Milliseconds since 1970 UTC.
qint64 GetEpochTimestamp();
/// The local wall clock read as if it were UTC, in milliseconds since 1970.
qint64 GetLocalEpochTimestamp();
/// The device time zone's offset from UTC at that time.
TimeSpan GetUtcOffset(const DateTime& utcDateTime);
QString GetDeviceModel();
QString GetOperatingSystem();

std::optional<QList<KeyValue>> ToKeyValueArray(const std::optional<OrderedMap<QString, QString>>& map);
/// A later equal key overwrites an earlier one.
std::optional<OrderedMap<QString, QString>> ToDictionary(const std::optional<QList<KeyValue>>& list);

/// Whether the error is the server's refusal with that message.
bool IsServerError(const Error* error, const QString& message);

} // namespace wire::Utils
