/*
 * Keeps a conversion value in memory in front of the preferences, and wraps each tracked event in
 * a request for the queue that Init stored. Reading the value and logging work without Init; an
 * event tracked before it is logged as an error and dropped.
 */
#include "analytics/AdsApi.h"

#include "connector/QueueExecutor.h"
#include "connector/wire/records/requests/game/RequestRegisterBatchedCustomEvent.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

int AdConfig::CurrentConversionValue()
{
    // Preferences are read once per object; a later change to the key made elsewhere is not seen.
    if (!_currentConversionValue)
        _currentConversionValue = Preferences::GetInt(SkCurrentConversionValueKey, 0);
    return *_currentConversionValue;
}

void AdConfig::SetCurrentConversionValue(int value)
{
    _currentConversionValue = value;
    Preferences::SetInt(SkCurrentConversionValueKey, value);
}

void AdsApi::Init(QueueExecutor* queueExecutor)
{
    // A null queue leaves the state untouched, so a later call can still succeed.
    if (!queueExecutor || _isInitialized)
        return;
    _queueExecutor = queueExecutor;
    _isInitialized = true;
}

void AdsApi::TrackEvent(const QString& eventName, const QString& intKey, std::optional<int> value)
{
    if (!_queueExecutor) {
        LogError("TrackEvent before Init: " + eventName + " is not sent");
        return;
    }
    QList<KeyValue> tracks;
    // Tests presence, not truth: a value of 0 is sent as "0".
    if (!intKey.isEmpty() && value)
        tracks.append(KeyValue(intKey, QString::number(*value)));
    RequestRegisterBatchedCustomEvent request;
    request.batchedEvents = {BatchedEventData(EventPrefix + eventName, tracks)};
    _queueExecutor->QueueRequest(std::move(request));
}

void AdsApi::InstanceLog(const QString& message)
{
    Log::Info("[AdsApi] " + message);
}

void AdsApi::InstanceLogWarning(const QString& message)
{
    Log::Warning("[AdsApi] " + message);
}

void AdsApi::InstanceLogError(const QString& message)
{
    Log::Error("[AdsApi] " + message);
}

void AdsApi::LogError(const QString& message) const
{
    Log::Error(Format("[{0}] {1}", LogTag, message));
}
