/*
 * Lists the header members that requests share and gathers their tracking variables, one entry per
 * key. The adders end in TrackVar, where a later value replaces an earlier one, except that a
 * global variable yields to a key already present. A request's own value therefore wins over a
 * global one, whichever is added first.
 */
#include "connector/wire/Request.h"

#include "connector/wire/GlobalTrackVar.h"
#include "connector/wire/TrackVars.h"
#include "engine/core/Format.h"

void RequestBase::Members(JsonMembers& member)
{
    member("userId", userId);
    member("applicationId", applicationId);
    member("applicationKey", applicationKey);
    member("timestamp", timestamp);
    member("localTimestamp", localTimestamp);
    member("localTimeZone", localTimeZone);
    member("version", version);
    member("session", session);
    member("ticket", ticket);
    member("platform", platform);
    member("locale", locale);
    member("premium", premium);
    member("deviceModel", deviceModel);
    member("osVersion", osVersion);
    member("advertisingId", advertisingId);
    member("deviceId", deviceId);
    member("clientGeneratedId", clientGeneratedId);
    member("applicationActivityStatus", applicationActivityStatus);
    member("tracks", tracks);
}

QList<KeyValue>& RequestBase::GetTracks()
{
    // The list is created on first use, so merely calling this makes it present, though empty.
    if (!tracks)
        tracks.emplace();
    return *tracks;
}

RequestBase& RequestBase::TrackVar(const QString& key, const QString& value)
{
    QList<KeyValue>& list = GetTracks();
    // Removing and appending moves a repeated key to the end: a, b, then a again leaves b, a.
    list.removeIf([&](const KeyValue& entry) { return entry.key == key; });
    list.append(KeyValue(key, value));
    return *this;
}

RequestBase& RequestBase::TrackVars(const ::TrackVars& builder)
{
    for (const auto& [key, value] : builder.BackingMap())
        TrackVar(key, value);
    return *this;
}

RequestBase& RequestBase::AddTrackVarsFromDictionary(const QList<std::pair<QString, QVariant>>& map)
{
    for (const auto& [key, value] : map)
        TrackVar(key, TrackedText(value));
    return *this;
}

RequestBase& RequestBase::AddGlobalTrackVar(const GlobalTrackVar& variable)
{
    // Checked before Value is called, so the getter does not run for a key that is already
    // tracked.
    if (tracks && std::ranges::any_of(*tracks, [&](const KeyValue& entry) { return entry.key == variable.Key; }))
        return *this;
    return TrackVar(variable.Key, TrackedText(variable.Value()));
}
