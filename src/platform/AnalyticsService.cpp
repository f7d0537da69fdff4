/*
 * Writes analytics calls as JSON lines to a file in the profile. Events, user ids, properties and
 * screens all pass through Append, which drops them while collection is off and adds the time and
 * the current user id.
 */
#include "platform/AnalyticsService.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

QString FileAnalyticsService::Path() const
{
    return Profile::Path(_fileName);
}

void FileAnalyticsService::LogEvent(const QString& name, const QList<AnalyticsParameter>& parameters)
{
    if (parameters.size() > MaxParameters)
        Log::Warning("The event {0} has {1} parameters; the last {2} are dropped", name, parameters.size(),
                     parameters.size() - MaxParameters);
    // With 27 parameters the first 25 are kept, in the order given.
    Append("event", name, parameters.mid(0, MaxParameters));
}

void FileAnalyticsService::SetUserId(const QString& userId)
{
    // Remembered even while collection is off, so lines written after it is turned on again carry
    // the right user.
    _userId = userId;
    Append("user", userId, {});
}

void FileAnalyticsService::SetUserProperty(const QString& name, const QString& value)
{
    Append("property", name, {{"value", value}});
}

void FileAnalyticsService::SetCurrentScreen(const QString& screenName, const QString& screenClass)
{
    Append("screen", screenName, {{"class", screenClass}});
}

void FileAnalyticsService::Append(const QString& kind, const QString& name, const QList<AnalyticsParameter>& parameters)
{
    if (!_enabled)
        return;
    JsonValue line;
    json::SetObject(*line);
    json::SetText(json::Member(*line, "time"), Clock::UtcNow().ToString());
    // The kind is itself the key: LogEvent with "share" writes "event": "share".
    json::SetText(json::Member(*line, kind), name);
    if (!_userId.isEmpty())
        json::SetText(json::Member(*line, "userId"), _userId);
    if (!parameters.isEmpty()) {
        Json& values = json::Member(*line, "parameters");
        json::SetObject(values);
        for (const AnalyticsParameter& parameter : parameters) {
            Json& value = json::Member(values, parameter.name);
            // The variant holds one of three types, so once text and integer are ruled out the get
            // of a double cannot throw.
            if (const auto* text = std::get_if<QString>(&parameter.value))
                json::SetText(value, *text);
            else if (const auto* integer = std::get_if<qint64>(&parameter.value))
                json::SetInteger(value, *integer);
            else
                json::SetDouble(value, std::get<double>(parameter.value));
        }
    }
    Files::AppendLine(Path(), line.Dump(), _maxBytes);
}
