#pragma once

#include "connector/wire/Brisol.h"
#include "connector/wire/Encryption.h"
#include "connector/wire/RawRequest.h"
#include "connector/wire/ServerError.h"
#include "connector/wire/records/user/IdentifyResponse.h"
#include "connector/wire/records/user/SessionUser.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "server/GameServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>

/// A player's side of the protocol, made of the real codec: it signs, compresses and encrypts a request as the
/// client does and reads the answer or the error back. It talks to a GameServer directly or over HTTP.
class TestClient {
public:
    TestClient(GameServer& server, QString deviceId) : deviceId(std::move(deviceId)), _server(server) {}

    QString deviceId;
    qint64 userId = 0;
    QString session;
    QString version = "1.0.0";
    /// When set, requests go over HTTP to this port rather than straight to the server.
    std::optional<int> port;
    /// What the server answered last, and when its answer was in, before it was read.
    int lastStatus = 0;
    std::chrono::steady_clock::time_point answeredAt;
    std::optional<ServerError> lastError;

    /// The request body: the header the executor fills in, then `members`.
    JsonValue Body(const QString& path, const QByteArray& members) const
    {
        JsonValue body;
        Json& b = *body;
        b["userId"] = userId;
        b["applicationId"] = 0;
        b["applicationKey"] = _server.Secrets().applicationKey.toStdString();
        b["timestamp"] = nullptr;
        b["localTimestamp"] = "0";
        b["localTimeZone"] = "UTC";
        b["version"] = version.toStdString();
        b["session"] = session.isEmpty() ? Json() : Json(session.toStdString());
        b["ticket"] = nullptr;
        b["platform"] = "Linux";
        b["locale"] = "en-GB";
        b["premium"] = false;
        b["deviceModel"] = "test";
        b["osVersion"] = "test";
        b["deviceId"] = deviceId.toStdString();
        json::ForEachMember(*JsonValue::Parse(members),
                            [&](const QString& name, const Json& value) { json::Member(*body, name) = value; });
        (void)path;
        return body;
    }

    /// The encrypted answer's JSON, or nothing when the server refused (see lastError).
    std::optional<JsonValue> Send(const QString& path, const QByteArray& members = "{}")
    {
        RawRequest raw;
        raw.URI = path;
        raw.SetRequestData(Body(path, members));
        Brisol::SignRequest(raw, _server.Secrets().ticketSalt, Stamp());
        const SerializedRequest sent = Brisol::SerializeRequest(raw, _server.Secrets().SharedKeyBytes());
        return Exchange(path, Encryption::ByteArrayToHexString(sent.EncryptionSalt), sent.EncryptedBody,
                        sent.EncryptionSalt);
    }

    /// Sends the last request again as it stands, as the game does when no answer came: the server knows it by its
    /// ticket and carries it out once.
    std::optional<JsonValue> SendAgain() { return Exchange(_last.path, _last.ivHex, _last.body, _last.iv); }

    /// Sends bytes as they stand, for requests that are wrong on purpose.
    std::optional<JsonValue> Exchange(const QString& path, const QString& ivHex, const QByteArray& body,
                                      const QByteArray& iv)
    {
        _last = {path, ivHex, body, iv};
        GameServer::Answer answer;
        if (port) {
            if (!_http) {
                _http = std::make_shared<httplib::Client>("127.0.0.1", *port);
                _http->set_read_timeout(30);
                _http->set_keep_alive(true);
                _http->set_tcp_nodelay(true);
            }
            const auto result = _http->Post(("/api/" + path).toStdString(), {{"payload-session", ivHex.toStdString()}},
                                            body.toStdString(), "application/json");
            if (!result)
                throw Exception("No answer over HTTP");
            answer = {result->status, QByteArray::fromStdString(result->body)};
        } else {
            answer = _server.Handle(path, ivHex, body);
        }
        answeredAt = std::chrono::steady_clock::now();
        lastStatus = answer.status;
        lastError.reset();
        if (answer.status == 200)
            return JsonValue::Parse(Encryption::DecryptDecompress(_server.Secrets().SharedKeyBytes(), iv, answer.body));
        lastError = answer.body.isEmpty()
                        ? Brisol::CreateInternalServerError("empty")
                        : Brisol::DeserializeErrorResponse(_server.Secrets().SharedKeyBytes(), iv, answer.body);
        return std::nullopt;
    }

    /// The answer read as R; throws with the server's message when it refused.
    template <class R>
    R Ask(const QString& path, const QByteArray& members = "{}")
    {
        const auto answer = Send(path, members);
        if (!answer)
            throw Exception(path + " refused: " + lastError->ServerMessage + " (" + lastError->ServerDescription + ")");
        return JsonAs<R>(**answer);
    }

    /// Sends one of the client's own request classes as the executor would, and reads its answer class back;
    /// null when the server refused (see lastError).
    template <class R>
    std::shared_ptr<typename R::ResponseType> Call(R request)
    {
        RequestBase& header = request;
        header.userId = userId;
        header.applicationKey = _server.Secrets().applicationKey;
        header.version = version;
        header.session = session;
        header.localTimeZone = "UTC";
        header.deviceId = deviceId;
        const std::shared_ptr<RawRequest> raw = Brisol::CreateRawRequest(request);
        Brisol::SignRequest(*raw, _server.Secrets().ticketSalt, Stamp());
        const SerializedRequest sent = Brisol::SerializeRequest(*raw, _server.Secrets().SharedKeyBytes());
        const auto answer = Exchange(raw->URI, Encryption::ByteArrayToHexString(sent.EncryptionSalt),
                                     sent.EncryptedBody, sent.EncryptionSalt);
        return answer ? Brisol::ReadResponse<typename R::ResponseType>(**answer) : nullptr;
    }

    /// The server's message when it refuses the request; empty when it answered.
    QString Refusal(const QString& path, const QByteArray& members = "{}")
    {
        return Send(path, members) ? QString() : lastError->ServerMessage;
    }

    /// The server's clock, one millisecond past the last stamp at least, as the game's executor stamps: the tests'
    /// clock stands still between frames, and each request is one of its own.
    static qint64 Stamp()
    {
        static qint64 last = 0;
        qint64 stamp = Clock::UnixMilliseconds();
        if (stamp <= last && last - stamp < 1000)
            stamp = last + 1;
        return last = stamp;
    }

private:
    struct Sent {
        QString path;
        QString ivHex;
        QByteArray body;
        QByteArray iv;
    };

    GameServer& _server;
    Sent _last;
    /// One connection, kept open, as the game's HTTP client does.
    std::shared_ptr<httplib::Client> _http;
};

/// A new player on a new device: registered and logged in, as the game's first start does it.
inline TestClient NewPlayer(GameServer& server, const QString& device)
{
    TestClient client(server, device);
    client.Ask<IdentifyResponse>("user/identify");
    const auto guest = client.Ask<SessionUser>(
        "user/autoRegister", Format(R"({{"user":{{"deviceId":"{0}"}},"acceptedTerms":true}})", device).toUtf8());
    const auto user = client.Ask<SessionUser>(
        "user/login",
        Format(R"({{"user":{{"username":"{0}","password":"{1}"}}}})", guest.username, guest.password).toUtf8());
    client.userId = user.userId;
    client.session = user.session;
    return client;
}

/// A raw connection to the server on loopback from `from`, an address of the loopback range, so that tests can
/// stand for several clients; -1 when it could not be made.
inline int ConnectFrom(int port, const char* from = "127.0.0.1")
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from, &local.sin_addr);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(uint16_t(port));
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    if (bind(socket, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}
