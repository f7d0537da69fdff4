#include "platform/wrappers/ParameterWrapper.h"

#include "engine/core/Format.h"

using namespace ServiceWrappers;

QString ParameterWrapper::Key() const
{
    if (!_keyStr.isNull())
        return _keyStr;
    switch (_keyType) {
    case ParameterType::ContentType:
        return AnalyticsService::ParameterContentType;
    case ParameterType::ItemId:
        return AnalyticsService::ParameterItemId;
    case ParameterType::LevelName:
        return AnalyticsService::ParameterLevelName;
    case ParameterType::Success:
        return AnalyticsService::ParameterSuccess;
    }
    return {};
}

QList<AnalyticsParameter> ServiceWrappers::ToParameterArray(const QList<ParameterWrapper>& parameters)
{
    QList<AnalyticsParameter> converted;
    converted.reserve(parameters.size());
    for (const ParameterWrapper& parameter : parameters) {
        const QVariant& value = parameter.Value();
        if (value.metaType() == QMetaType::fromType<qlonglong>())
            converted.append({parameter.Key(), qint64(value.toLongLong())});
        else if (value.metaType() == QMetaType::fromType<double>())
            converted.append({parameter.Key(), value.toDouble()});
        else if (value.metaType() == QMetaType::fromType<bool>())
            converted.append({parameter.Key(), ToText(value.toBool())});
        else
            converted.append({parameter.Key(), value.toString()});
    }
    return converted;
}

QString EventWrapper::Name() const
{
    switch (_nameEnum) {
    case EventType::Share:
        return AnalyticsService::EventShare;
    case EventType::LevelEnd:
        return AnalyticsService::EventLevelEnd;
    case EventType::LevelStart:
        return AnalyticsService::EventLevelStart;
    }
    return _nameStr;
}
