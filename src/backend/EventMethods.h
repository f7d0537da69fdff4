#pragma once

#include "backend/CorvaneMethods.h"
#include "backend/CorvaneRequests.h"
#include "connector/wire/TrackVars.h"
#include "connector/wire/records/settings/BatchedEventData.h"
#include "engine/scene/Node.h"

/// Numeric ids of the user-interface events.
enum class BrisolEventType {
    AppStart = 4000,
    GuiShown = 4001,
    GuiInteraction = 4002,
    GuiLeft = 4003,
    GuiError = 4009,
    ABTestGroup = 4010,
};

/// The event calls. Neither has a receiver: the queue retries them and keeps them across restarts.
class EventRequests : public CorvaneRequests {
public:
    using CorvaneRequests::CorvaneRequests;
    void LogCustomEvents(const QList<BatchedEventData>& batchedEvents) const;
    void LogEvent(int eventId, const QString& screen, const QString& element, const QString& value) const;
};

/// Reports the game's analytics events to the server, batched: they wait in the main store until one is logged
/// more than the interval after the last send, and then all go in one request.
class EventMethods : public CorvaneMethods<EventRequests> {
public:
    static inline const QString BatchedEventsListKey = "batched_events_list";

    EventMethods();

    void LogCustomEvent(const QString& eventName, const TrackVars& trackVars);
    [[deprecated("Log named events with LogCustomEvent")]] void LogEvent(int eventId, const QString& screen,
                                                                         const QString& element, const QString& value);
    static QString GetBatchedEventsListKey() { return BatchedEventsListKey; }

    void SetBatchEventSendIntervalSeconds(qint32 seconds) { _batchEventSendIntervalSeconds = seconds; }

private:
    /// Local time in whole seconds since the year 1.
    static qint64 NowSeconds();

    qint32 _batchEventSendIntervalSeconds = 30;
    qint64 _lastBatchedSendSeconds;
};

/// Reports every fault (an uncaught exception) to the server as a user-interface error event.
class BrisolExceptionHandler : public Node {
    Q_OBJECT
public:
    int ExceptionCount() const { return _exceptionCount; }
    /// Commas become points and line feeds blanks, so that the report stays one line of its comma-separated form.
    static QString Flatten(QString text);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void HandleException(const QString& message, const QString& stackTrace);

    int _exceptionCount = 0;
};
