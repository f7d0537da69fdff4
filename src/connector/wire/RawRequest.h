#pragma once

#include "engine/core/Json.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>

/// A request flattened for the executor: its route and flags and its payload as JSON. This is also how a persisted
/// request is stored; read back, it has no request type.
class RawRequest {
public:
    QString QueueId;
    QString URI;
    bool Persisted = false;
    QString Description;
    bool RequiresLogin = true;
    /// Network failures are retried only RetryLimit times.
    bool LimitedRetries = false;
    int RetryLimit = 3;
    int Retries = 0;
    bool AllowDuplicate = true;
    /// Times the server refused it as stale and it was stamped again; not stored.
    int Restamps = 0;
    /// The class of the typed request, to find its response listeners.
    std::optional<std::type_index> RequestType;
    /// For a request whose answer is read ahead: decrypts the answer's body with the IV of the request it answers and
    /// reads it into the typed answer, on a worker. Throws CodecError or JsonError. Not stored.
    std::function<std::shared_ptr<void>(const QByteArray& iv, const QByteArray& body)> ReadAnswer;

    /// The payload's JSON text, kept until the payload changes.
    QString JsonText() const;
    /// Throws JsonError for text that is no JSON object.
    void SetJsonText(const QString& text);

    /// An object of the request's members in their order.
    const Json& RequestData() const { return *_requestData; }
    void SetRequestData(JsonValue data);

    // The header members that the executor and the signing write; each keeps its place in the payload.
    qint64 UserId() const;
    void SetUserId(qint64 value);
    QString Text(const char* name) const;
    void SetText(const char* name, const QString& value);
    QString Timestamp() const { return Text("timestamp"); }
    QString Session() const { return Text("session"); }
    QString Ticket() const { return Text("ticket"); }
    QString Version() const { return Text("version"); }

    void Members(JsonMembers& member);

private:
    JsonValue _requestData;
    mutable QString _json;
};

/// A list of persisted requests, as one store entry holds them.
struct PersistedRequests {
    QList<std::shared_ptr<RawRequest>> Requests;
    void Members(JsonMembers& member) { member("Requests", Requests); }
};
