/*
 * Records attribution calls as JSON lines in a profile file, each built from the shared head that
 * Line makes. Events tracked before Start wait in _beforeStart; Start writes its own line and then
 * theirs, and later events are written at once.
 */
#include "platform/AttributionService.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"

namespace {

JsonValue Line(const QString& kind)
{
    JsonValue line;
    json::SetObject(*line);
    // Taken when the line is built, so an event held until Start carries the time it was written,
    // not the time it was tracked.
    json::SetText(json::Member(*line, "time"), Clock::UtcNow().ToString());
    json::SetText(json::Member(*line, "kind"), kind);
    return line;
}

} // namespace

QString FileAttributionService::Path() const
{
    return Profile::Path(_fileName);
}

void FileAttributionService::Start(const AttributionConfig& config)
{
    JsonValue line = Line("start");
    json::SetText(json::Member(*line, "appToken"), config.appToken);
    json::SetText(json::Member(*line, "environment"),
                  config.environment == AttributionConfig::Environment::Production ? "production" : "sandbox");
    json::SetBool(json::Member(*line, "sendInBackground"), config.sendInBackground);
    json::SetDouble(json::Member(*line, "delayStart"), config.delayStartSeconds);
    Files::AppendLine(Path(), line.Dump(), _maxBytes);
    _started = true;
    // The exchange empties the queue as it is read, so a second Start does not write the same
    // events again.
    for (const AttributionServiceEvent& event : std::exchange(_beforeStart, {}))
        Write(event);
}

void FileAttributionService::AddSessionCallbackParameter(const QString& key, const QString& value)
{
    JsonValue line = Line("sessionParameter");
    json::SetText(json::Member(*line, "key"), key);
    json::SetText(json::Member(*line, "value"), value);
    // Not held back like events: a parameter added before Start is written ahead of the start
    // line.
    Files::AppendLine(Path(), line.Dump(), _maxBytes);
}

void FileAttributionService::TrackEvent(const AttributionServiceEvent& event)
{
    if (_started)
        Write(event);
    else
        _beforeStart.append(event);
}

void FileAttributionService::Write(const AttributionServiceEvent& event)
{
    JsonValue line = Line("event");
    json::SetText(json::Member(*line, "token"), event.eventToken);
    // Tests for presence, not value: a revenue of 0 is still written with its currency, while a
    // currency without revenue is left out.
    if (event.revenue) {
        json::SetDouble(json::Member(*line, "revenue"), *event.revenue);
        json::SetText(json::Member(*line, "currency"), event.currency);
    }
    if (!event.transactionId.isEmpty())
        json::SetText(json::Member(*line, "transactionId"), event.transactionId);
    // A receipt can be long and says nothing the transaction id does not; only whether one came is kept.
    if (!event.receipt.isEmpty())
        json::SetBool(json::Member(*line, "hasReceipt"), true);
    Files::AppendLine(Path(), line.Dump(), _maxBytes);
}
