#include "backend/EventMethods.h"

#include "backend/Corvane.h"
#include "connector/wire/records/requests/game/RequestRegisterBatchedCustomEvent.h"
#include "connector/wire/records/requests/game/RequestRegisterEvents.h"
#include "engine/core/Clock.h"

void EventRequests::LogCustomEvents(const QList<BatchedEventData>& batchedEvents) const
{
    RequestRegisterBatchedCustomEvent request;
    request.batchedEvents = batchedEvents;
    QueueExecutor()->QueueRequest(std::move(request));
}

void EventRequests::LogEvent(int eventId, const QString& screen, const QString& element, const QString& value) const
{
    RequestRegisterEvents request;
    request.header = "ts,eventId,screen,element,value";
    request.events = {Format("{0},{1},{2},{3},{4}", Clock::UnixMilliseconds(), eventId, screen, element, value)};
    QueueExecutor()->QueueRequest(std::move(request));
}

EventMethods::EventMethods() : _lastBatchedSendSeconds(NowSeconds()) {}

qint64 EventMethods::NowSeconds()
{
    return Clock::Now().Ticks() / TimeSpan::TicksPerSecond;
}

void EventMethods::LogCustomEvent(const QString& eventName, const TrackVars& trackVars)
{
    QList<KeyValue> tracks;
    for (const auto& [key, value] : trackVars.BackingMap())
        tracks.append(KeyValue(key, value));
    // The kept batch grows in place and is written at the frame's end, once for all the frame's events.
    std::shared_ptr<QList<BatchedEventData>> pending = Persistence->Get<QList<BatchedEventData>>(BatchedEventsListKey);
    if (!pending)
        pending = std::make_shared<QList<BatchedEventData>>();
    pending->append(BatchedEventData(eventName, tracks));

    const qint64 now = NowSeconds();
    if (now - _lastBatchedSendSeconds > _batchEventSendIntervalSeconds) {
        Requests->LogCustomEvents(*pending);
        _lastBatchedSendSeconds = now;
        Persistence->Remove(BatchedEventsListKey);
    } else {
        Persistence->PutSoon(BatchedEventsListKey, pending);
    }
}

void EventMethods::LogEvent(int eventId, const QString& screen, const QString& element, const QString& value)
{
    Requests->LogEvent(eventId, screen, element, value);
}

QString BrisolExceptionHandler::Flatten(QString text)
{
    return text.replace(',', '.').replace('\n', ' ');
}

void BrisolExceptionHandler::OnCreate()
{
    Faults::OnFault().Subscribe(this, [this](const QString& description) { HandleException(description, {}); });
}

void BrisolExceptionHandler::OnDestroy()
{
    Faults::OnFault().Unsubscribe(this);
}

void BrisolExceptionHandler::HandleException(const QString& message, const QString& stackTrace)
{
    ++_exceptionCount;
    Corvane* corvane = Corvane::Instance();
    EventMethods* events = corvane ? corvane->Get<EventMethods>() : nullptr;
    if (events)
        events->Requests->LogEvent(int(BrisolEventType::GuiError), Flatten(message) + Flatten(stackTrace), {}, {});
}
