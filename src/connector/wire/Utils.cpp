/*
 * Supplies times, device descriptions and conversions between key-value lists and ordered maps.
 * The local time is derived from one reading of the clock plus the system time zone's offset.
 */
#include "connector/wire/Utils.h"

#include "connector/wire/ServerError.h"
#include "engine/core/Clock.h"

#include <QSysInfo>
#include <QTimeZone>

namespace wire::Utils {

qint64 GetEpochTimestamp()
{
    return Clock::UnixMilliseconds();
}

qint64 GetLocalEpochTimestamp()
{
    // One reading serves both the time and its offset, so the two cannot fall on different sides
    // of a daylight-saving change. At two hours ahead of UTC the result is 7,200,000 larger than
    // the UTC value.
    const DateTime utc = Clock::UtcNow();
    return utc.ToUnixMilliseconds() + qint64(GetUtcOffset(utc).TotalMilliseconds());
}

TimeSpan GetUtcOffset(const DateTime& utcDateTime)
{
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(utcDateTime.ToUnixMilliseconds(), QTimeZone::utc());
    return TimeSpan::FromSeconds(QTimeZone::systemTimeZone().offsetFromUtc(when));
}

QString GetDeviceModel()
{
    return QSysInfo::productType() + " " + QSysInfo::currentCpuArchitecture();
}

QString GetOperatingSystem()
{
    return QSysInfo::prettyProductName();
}

std::optional<QList<KeyValue>> ToKeyValueArray(const std::optional<OrderedMap<QString, QString>>& map)
{
    // No map stays distinct from an empty map, which gives an empty list.
    if (!map)
        return std::nullopt;
    QList<KeyValue> list;
    for (const auto& [key, value] : *map)
        list.append(KeyValue(key, value));
    return list;
}

std::optional<OrderedMap<QString, QString>> ToDictionary(const std::optional<QList<KeyValue>>& list)
{
    if (!list)
        return std::nullopt;
    OrderedMap<QString, QString> map;
    for (const KeyValue& entry : *list)
        map.insert(entry.key, entry.value);
    return map;
}

bool IsServerError(const Error* error, const QString& message)
{
    // A null error, or one of another class, gives a null pointer here and so the answer false.
    const auto* server = dynamic_cast<const ServerError*>(error);
    return server && server->ServerMessage == message;
}

} // namespace wire::Utils
