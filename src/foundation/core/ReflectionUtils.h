#pragma once

#include "engine/core/Json.h"

#include <QList>
#include <QString>

#include <functional>

/// Walks the members of a record, as its Members lists them, in that order. A member is seen by its JSON name and
/// value, so a record can be inspected without knowing its type; members that Members leaves out are not seen.
namespace ReflectionUtils {

struct Field {
    QString name;
    JsonValue value;
};

QList<Field> FieldsOf(const JsonValue& written);

template <class T>
QList<Field> GetFields(const T& source)
{
    JsonValue written;
    WriteJson(*written, source);
    return FieldsOf(written);
}

template <class T>
void ProcessFields(const T& source, const std::function<void(const Field&)>& action)
{
    for (const Field& field : GetFields(source))
        action(field);
}

/// Calls `actionForValue` with each member that is a V, and `errorForValue`, when given, with each other one. A
/// member is a V when it reads as one and writes back the same, so that 0.5 is no int and "3" no number.
template <class V, class T>
void ProcessValues(const T& source, const std::function<void(const V&)>& actionForValue,
                   const std::function<void(const Field&)>& errorForValue = {})
{
    for (const Field& field : GetFields(source)) {
        std::optional<V> value;
        try {
            value = JsonAs<V>(*field.value);
            JsonValue back;
            WriteJson(*back, *value);
            if (!(back == field.value))
                value.reset();
        } catch (const JsonError&) {
        }
        if (value)
            actionForValue(*value);
        else if (errorForValue)
            errorForValue(field);
    }
}

} // namespace ReflectionUtils
