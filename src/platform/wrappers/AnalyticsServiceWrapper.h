#pragma once

#include "engine/core/OrderedMap.h"
#include "platform/wrappers/ParameterWrapper.h"

#include <optional>

namespace ServiceWrappers {

/// The analytics service, usable from the first frame: until the service is available calls are queued, and Init
/// replays them grouped by kind: the user id first, then the properties, the events and the screens.
class AnalyticsServiceWrapper {
public:
    AnalyticsServiceWrapper() = delete;

    static void LogEvent(const QString& name);
    static void LogEvent(const QString& name, const QString& parameterName, const QString& value);
    static void LogEvent(const QString& name, const QString& parameterName, const char* value);
    /// Sent as the integer 1 or 0.
    static void LogEvent(const QString& name, const QString& parameterName, bool value);
    static void LogEvent(const QString& name, const QString& parameterName, int value);
    static void LogEvent(const QString& name, const QString& parameterName, double value);
    static void LogEvent(const QString& name, const QString& parameterName, qint64 value);
    static void LogEvent(const QString& name, const QList<ParameterWrapper>& parameters);
    /// One parameter for each entry, in the map's order.
    static void LogEvent(const QString& name, const OrderedMap<QString, QVariant>& parameters);

    static void LogEventLevelStart(const QString& levelName, const QList<ParameterWrapper>& parameters = {});
    static void LogEventLevelEnd(const QString& levelName, const QString& success,
                                 const QList<ParameterWrapper>& parameters = {});
    static void LogEventShare(const QString& contentType, const QString& itemId,
                              const QList<ParameterWrapper>& parameters = {});

    static void SetUserId(qint64 userId);
    static void SetUserId(const QString& userId);
    static void SetUserProperty(const QString& name, const QString& value);
    static void SetCurrentScreen(const QString& screenName, const QString& screenClass);
    /// Straight to the service, available or not.
    static void SetAnalyticsCollectionEnabled(bool enabled);

    static bool IsAvailable() { return _isAvailable; }
    /// Replays the queues.
    static void Init();
    static void ListenForInit();

private:
    struct QueuedEvent {
        QString name;
        QString parameterName;
        QVariant value;
    };
    struct QueuedParameters {
        QString name;
        QList<ParameterWrapper> parameters;
    };
    struct QueuedBuiltIn {
        EventWrapper event;
        QList<ParameterWrapper> parameters;
    };
    struct QueuedScreen {
        QString screenName;
        QString screenClass;
    };

    static void LogBuiltIn(EventType type, QList<ParameterWrapper> parameters);
    static void LogOne(const QString& name, const QString& parameterName, const QVariant& value);

    static inline bool _isAvailable = false;
    static inline QList<QueuedEvent> EventQueue;
    static inline QStringList EventOnlyQueue;
    static inline QList<QueuedParameters> EventParamQueue;
    static inline QList<QueuedBuiltIn> EventBuiltInQueue;
    static inline OrderedMap<QString, QString> UserPropertyQueue;
    static inline QList<QueuedScreen> ScreenQueue;
    static inline std::optional<QString> _tempUserId;
};

} // namespace ServiceWrappers
