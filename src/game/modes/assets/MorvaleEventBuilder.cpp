/*
 * Loads a named content table, a JSON array, and appends one event per element in array order,
 * each record passing through GetEventImport as JSON text.
 */
#include "game/modes/assets/MorvaleEventBuilder.h"

#include "engine/core/Files.h"
#include "game/modes/util/EventUtil.h"

MorvaleEventBuilder MorvaleEventBuilder::FromTable(const QString& name)
{
    MorvaleEventBuilder builder;
    const JsonValue list = JsonValue::Parse(Resources::Read("content/" + name + ".json"));
    json::ForEachElement(*list, [&](const Json& record) {
        MorvaleEvent event;
        event.SetEventConfig(EventUtil::GetEventImport(QString::fromUtf8(JsonValue(record).Dump())));
        builder._eventData.append(event);
    });
    return builder;
}
