/*
 * Holds a request's payload as a JSON tree and as text that is made on demand. The setters for
 * single members and for the whole tree clear the text, so the next JsonText dumps it again, while
 * SetJsonText fills both. Storing a request writes the payload as that text.
 */
#include "connector/wire/RawRequest.h"

QString RawRequest::JsonText() const
{
    if (_json.isEmpty())
        _json = QString::fromUtf8(_requestData.Dump());
    return _json;
}

void RawRequest::SetJsonText(const QString& text)
{
    // Parsed and checked before anything is assigned, so a bad text leaves the old payload in
    // place.
    JsonValue data = JsonValue::Parse(text.toUtf8());
    if (!json::IsObject(*data))
        throw JsonError("A request's payload must be an object");
    _requestData = data;
    _json = text;
}

void RawRequest::SetRequestData(JsonValue data)
{
    _requestData = std::move(data);
    _json.clear();
}

qint64 RawRequest::UserId() const
{
    const Json* found = json::Find(*_requestData, "userId");
    // A missing or non-numeric member reads as 0.
    return found && json::IsNumber(*found) ? json::AsInteger(*found) : 0;
}

void RawRequest::SetUserId(qint64 value)
{
    // A payload that is no object yet is replaced by one, since only an object can take members.
    if (!json::IsObject(*_requestData))
        json::SetObject(*_requestData);
    json::SetInteger(json::Member(*_requestData, "userId"), value);
    _json.clear();
}

QString RawRequest::Text(const char* name) const
{
    const Json* found = json::Find(*_requestData, name);
    return found && json::IsText(*found) ? json::AsText(*found) : QString();
}

void RawRequest::SetText(const char* name, const QString& value)
{
    if (!json::IsObject(*_requestData))
        json::SetObject(*_requestData);
    json::SetText(json::Member(*_requestData, name), value);
    _json.clear();
}

void RawRequest::Members(JsonMembers& member)
{
    member("QueueId", QueueId);
    member("URI", URI);
    member("Persisted", Persisted);
    member("Description", Description);
    member("RequiresLogin", RequiresLogin);
    member("LimitedRetries", LimitedRetries);
    member("RetryLimit", RetryLimit);
    member("Retries", Retries);
    member("AllowDuplicate", AllowDuplicate);
    QString text = member.IsReading() ? QString() : JsonText();
    member("Json", text);
    // An absent or empty text leaves the payload as it was.
    if (member.IsReading() && !text.isEmpty())
        SetJsonText(text);
}
