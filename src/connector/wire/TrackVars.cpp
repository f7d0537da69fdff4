/*
 * Collects tracking variables under unique keys and turns variant values into tracking text. A
 * getter that throws a std::exception is reported and yields a null value, which TrackedText in
 * turn gives as null text.
 */
#include "connector/wire/TrackVars.h"

#include "connector/wire/GlobalTrackVar.h"
#include "engine/core/Faults.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

TrackVars& TrackVars::Add(const QString& key, const QString& value)
{
    // Checked first because insert would overwrite the earlier value; a refused duplicate leaves
    // the map as it was.
    if (_backingMap.contains(key))
        throw Exception(Format("An item with the same key has already been added. Key: {0}", key));
    _backingMap.insert(key, value);
    return *this;
}

QVariant GlobalTrackVar::Value() const
{
    try {
        return _getter();
    } catch (const std::exception& failure) {
        Faults::Report(Format("Global track var {0} failed: {1}", Key, QString::fromUtf8(failure.what())));
        return {};
    }
}

QString TrackedText(const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Bool:
        // QVariant's own text for a bool is lower-case "true", so ToText supplies "True".
        return ToText(value.toBool());
    case QMetaType::Double:
        return ToText(value.toDouble());
    case QMetaType::Float:
        return ToText(value.toFloat());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toString();
    default:
        return value.toString();
    }
}
