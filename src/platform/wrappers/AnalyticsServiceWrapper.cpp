#include "platform/wrappers/AnalyticsServiceWrapper.h"

#include "engine/core/Services.h"
#include "platform/wrappers/ServicesAppWrapper.h"

using namespace ServiceWrappers;

namespace {

AnalyticsService& Service()
{
    return Services::Get<AnalyticsService>();
}

/// The one parameter of a single-parameter event; nothing for a value of another type.
std::optional<AnalyticsParameter> ParameterOf(const QString& name, const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Double:
        return AnalyticsParameter{name, value.toDouble()};
    case QMetaType::Int:
    case QMetaType::LongLong:
        return AnalyticsParameter{name, qint64(value.toLongLong())};
    case QMetaType::QString:
        return AnalyticsParameter{name, value.toString()};
    default:
        return std::nullopt;
    }
}

} // namespace

void AnalyticsServiceWrapper::LogOne(const QString& name, const QString& parameterName, const QVariant& value)
{
    if (!_isAvailable) {
        EventQueue.append({name, parameterName, value});
        return;
    }
    if (const auto parameter = ParameterOf(parameterName, value))
        Service().LogEvent(name, {*parameter});
}

void AnalyticsServiceWrapper::LogEvent(const QString& name)
{
    if (_isAvailable)
        Service().LogEvent(name);
    else
        EventOnlyQueue.append(name);
}

void AnalyticsServiceWrapper::LogEvent(const QString& name, const QString& parameterName, const QString& value)
{
    LogOne(name, parameterName, value);
}

void AnalyticsServiceWrapper::LogEvent(const QString& name, const QString& parameterName, const char* value)
{
    LogOne(name, parameterName, QString(value));
}

void AnalyticsServiceWrapper::LogEvent(const QString& name, const QString& parameterName, bool value)
{
    LogOne(name, parameterName, value ? 1 : 0);
}

void AnalyticsServiceWrapper::LogEvent(const QString& name, const QString& parameterName, int value)
{
    LogOne(name, parameterName, value);
}

void AnalyticsServiceWrapper::LogEvent(const QString& name, const QString& parameterName, double value)
{
    LogOne(name, parameterName, value);
}

void AnalyticsServiceWrapper::LogEvent(const QString& name, const QString& parameterName, qint64 value)
{
    LogOne(name, parameterName, qlonglong(value));
}

void AnalyticsServiceWrapper::LogEvent(const QString& name, const QList<ParameterWrapper>& parameters)
{
    if (_isAvailable)
        Service().LogEvent(name, ToParameterArray(parameters));
    else
        EventParamQueue.append({name, parameters});
}

void AnalyticsServiceWrapper::LogEvent(const QString& name, const OrderedMap<QString, QVariant>& parameters)
{
    QList<ParameterWrapper> wrapped;
    for (const auto& [key, value] : parameters)
        wrapped.append(ParameterWrapper(key, value));
    LogEvent(name, wrapped);
}

void AnalyticsServiceWrapper::LogBuiltIn(EventType type, QList<ParameterWrapper> parameters)
{
    const EventWrapper event(type);
    if (_isAvailable)
        Service().LogEvent(event.Name(), ToParameterArray(parameters));
    else
        EventBuiltInQueue.append({event, std::move(parameters)});
}

void AnalyticsServiceWrapper::LogEventLevelStart(const QString& levelName, const QList<ParameterWrapper>& parameters)
{
    LogBuiltIn(EventType::LevelStart, QList<ParameterWrapper>{{ParameterType::LevelName, levelName}} + parameters);
}

void AnalyticsServiceWrapper::LogEventLevelEnd(const QString& levelName, const QString& success,
                                               const QList<ParameterWrapper>& parameters)
{
    LogBuiltIn(EventType::LevelEnd,
               QList<ParameterWrapper>{{ParameterType::LevelName, levelName}, {ParameterType::Success, success}} +
                   parameters);
}

void AnalyticsServiceWrapper::LogEventShare(const QString& contentType, const QString& itemId,
                                            const QList<ParameterWrapper>& parameters)
{
    LogBuiltIn(EventType::Share,
               QList<ParameterWrapper>{{ParameterType::ContentType, contentType}, {ParameterType::ItemId, itemId}} +
                   parameters);
}

void AnalyticsServiceWrapper::SetUserId(qint64 userId)
{
    SetUserId(QString::number(userId));
}

void AnalyticsServiceWrapper::SetUserId(const QString& userId)
{
    if (_isAvailable)
        Service().SetUserId(userId);
    else
        _tempUserId = userId;
}

void AnalyticsServiceWrapper::SetUserProperty(const QString& name, const QString& value)
{
    if (_isAvailable)
        Service().SetUserProperty(name, value);
    else
        UserPropertyQueue.insert(name, value);
}

void AnalyticsServiceWrapper::SetCurrentScreen(const QString& screenName, const QString& screenClass)
{
    if (_isAvailable)
        Service().SetCurrentScreen(screenName, screenClass);
    else
        ScreenQueue.append({screenName, screenClass});
}

void AnalyticsServiceWrapper::SetAnalyticsCollectionEnabled(bool enabled)
{
    Service().SetAnalyticsCollectionEnabled(enabled);
}

void AnalyticsServiceWrapper::Init()
{
    AnalyticsService& service = Service();
    service.SetAnalyticsCollectionEnabled(true);
    if (_tempUserId && !_tempUserId->isEmpty())
        service.SetUserId(*std::exchange(_tempUserId, std::nullopt));
    for (const auto& [name, value] : std::exchange(UserPropertyQueue, {}))
        service.SetUserProperty(name, value);
    for (const QueuedEvent& queued : std::exchange(EventQueue, {}))
        if (const auto parameter = ParameterOf(queued.parameterName, queued.value))
            service.LogEvent(queued.name, {*parameter});
    for (const QString& name : std::exchange(EventOnlyQueue, {}))
        service.LogEvent(name);
    for (const QueuedParameters& queued : std::exchange(EventParamQueue, {}))
        service.LogEvent(queued.name, ToParameterArray(queued.parameters));
    for (const QueuedBuiltIn& queued : std::exchange(EventBuiltInQueue, {}))
        service.LogEvent(queued.event.Name(), ToParameterArray(queued.parameters));
    for (const QueuedScreen& queued : std::exchange(ScreenQueue, {}))
        service.SetCurrentScreen(queued.screenName, queued.screenClass);
    _isAvailable = true;
}

void AnalyticsServiceWrapper::ListenForInit()
{
    ServicesAppWrapper::OnAvailable().Subscribe(Owner::Process(), &AnalyticsServiceWrapper::Init);
}
