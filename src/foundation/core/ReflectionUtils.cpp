/*
 * Lists the members of a JSON object by name and value; anything but an object gives an empty
 * list.
 */
#include "foundation/core/ReflectionUtils.h"

QList<ReflectionUtils::Field> ReflectionUtils::FieldsOf(const JsonValue& written)
{
    QList<Field> fields;
    if (!json::IsObject(*written))
        return fields;
    json::ForEachMember(*written,
                        [&](const QString& name, const Json& value) { fields.append({name, JsonValue(value)}); });
    return fields;
}
