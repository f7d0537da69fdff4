#pragma once

#include "platform/AnalyticsService.h"

#include <QVariant>

namespace ServiceWrappers {

/// The analytics service's predefined parameters.
enum class ParameterType { ContentType = 0, ItemId = 1, LevelName = 2, Success = 3 };

/// One parameter of an analytics event, named by text or by a predefined kind.
class ParameterWrapper {
public:
    ParameterWrapper(QString key, QVariant value) : _keyStr(std::move(key)), _value(std::move(value)) {}
    ParameterWrapper(QString key, const QString& value) : ParameterWrapper(std::move(key), QVariant(value)) {}
    ParameterWrapper(QString key, const char* value) : ParameterWrapper(std::move(key), QVariant(QString(value))) {}
    ParameterWrapper(QString key, bool value) : ParameterWrapper(std::move(key), QVariant(value)) {}
    ParameterWrapper(QString key, int value) : ParameterWrapper(std::move(key), QVariant(value)) {}
    ParameterWrapper(QString key, qint64 value) : ParameterWrapper(std::move(key), QVariant(qlonglong(value))) {}
    ParameterWrapper(QString key, double value) : ParameterWrapper(std::move(key), QVariant(value)) {}
    ParameterWrapper(ParameterType keyType, const QString& value) : _keyType(keyType), _value(value) {}

    /// The text key, or the service's name for the predefined kind.
    QString Key() const;

    /// Text, a 64-bit integer, a double, or any other value.
    const QVariant& Value() const { return _value; }

private:
    QString _keyStr;
    ParameterType _keyType = ParameterType::ContentType;
    QVariant _value;
};

/// The service's parameters, in the same order: 64-bit integers and doubles stay numbers, and every other value is
/// sent as its text.
QList<AnalyticsParameter> ToParameterArray(const QList<ParameterWrapper>& parameters);

/// The analytics service's predefined events.
enum class EventType { Share = 0, LevelEnd = 1, LevelStart = 2 };

class EventWrapper {
public:
    explicit EventWrapper(EventType nameEnum) : _nameEnum(nameEnum) {}
    /// The service's name for the event.
    QString Name() const;

private:
    QString _nameStr;
    EventType _nameEnum;
};

} // namespace ServiceWrappers
