#pragma once

#include "connector/wire/APIAttribute.h"
#include "connector/wire/records/KeyValue.h"
#include "connector/wire/records/user/ApplicationActivityStatus.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

class GlobalTrackVar;
class TrackVars;

/// The common header of every request, and its tracking variables. A request class derives from Request<T>, lists
/// its own members after the header's and gives its attribute:
///
///     void Members(JsonMembers& member) override { RequestBase::Members(member); member("user", user); }
class RequestBase {
public:
    virtual ~RequestBase() = default;

    qint64 userId = 0;
    int applicationId = 0;
    QString applicationKey;
    QString timestamp;
    QString localTimestamp;
    QString localTimeZone;
    QString version;
    QString session;
    QString ticket;
    QString platform;
    QString locale;
    bool premium = false;
    QString deviceModel;
    QString osVersion;
    QString advertisingId;
    QString deviceId;
    QString clientGeneratedId;
    ApplicationActivityStatus applicationActivityStatus;
    /// Null until the first tracking variable is set.
    std::optional<QList<KeyValue>> tracks;

    virtual const APIAttribute& GetAttribute() const = 0;
    virtual void Members(JsonMembers& member);

    QList<KeyValue>& GetTracks();
    /// Replaces any entry with this key by one at the end.
    RequestBase& TrackVar(const QString& key, const QString& value);
    RequestBase& TrackVar(const QString& key, const char* value) { return TrackVar(key, QString(value)); }
    /// Numbers as culture-free text, bools as "True" or "False"; an empty optional as null.
    template <class V>
        requires std::is_arithmetic_v<V>
    RequestBase& TrackVar(const QString& key, V value)
    {
        return TrackVar(key, ToText(value));
    }
    template <class V>
        requires std::is_arithmetic_v<V>
    RequestBase& TrackVar(const QString& key, const std::optional<V>& value)
    {
        return TrackVar(key, value ? ToText(*value) : QString());
    }
    RequestBase& TrackVars(const ::TrackVars& builder);
    /// Values with a number or text form give that text; a null QVariant gives null.
    RequestBase& AddTrackVarsFromDictionary(const QList<std::pair<QString, QVariant>>& map);
    /// The request's own value for the key wins.
    RequestBase& AddGlobalTrackVar(const GlobalTrackVar& variable);
};

/// A request whose answer is read into T.
template <class T>
class Request : public RequestBase {
public:
    using ResponseType = T;
};
