/*
 * Decrypts what a client posts, keeps a record of it and answers in the same encrypted form, so
 * tests can drive requests without a network. Post reads the IV from the `payload-session` header,
 * appends the decrypted post to `posts`, then asks `server` for an answer; if there is none, the
 * promise waits in `_pending` until Answer resolves it. Reply encrypts with the key from
 * TestSecrets and the IV of the post it answers, so the client under test has to be built with
 * TestSecrets too. The request and response types give the tests differing routes, queues and
 * cache entries.
 */
#pragma once

#include "connector/wire/CacheableRequest.h"
#include "connector/wire/ConnectorSecrets.h"
#include "connector/wire/Encryption.h"
#include "connector/wire/Request.h"
#include "platform/Http.h"

#include <QList>

#include <functional>
#include <optional>

// Records and a transport that stand in for the game server in these tests.

struct EchoAnswer : Response {
    QString text;
    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("text", text);
    }
};

class EchoRequest : public Request<EchoAnswer> {
public:
    QString text;
    const APIAttribute& GetAttribute() const override
    {
        // Static because the method returns a reference, which has to stay valid after the call.
        static const APIAttribute attribute{.uri = "test/echo", .description = "Echoes the text."};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        RequestBase::Members(member);
        member("text", text);
    }
};

/// On its own queue, without login, refusing duplicates.
class PingRequest : public EchoRequest {
public:
    const APIAttribute& GetAttribute() const override
    {
        // Members left out here, such as `persisted`, keep the defaults that RequestModelTest
        // checks on EchoRequest.
        static const APIAttribute attribute{
            .uri = "test/ping", .requiresLogin = false, .queueId = "friends", .allowDuplicate = false};
        return attribute;
    }
};

/// Stored until answered, refusing duplicates.
class PlayRequest : public EchoRequest {
public:
    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{
            .uri = "multiplayer/play", .persisted = true, .queueId = "multiplayer", .allowDuplicate = false};
        return attribute;
    }
};

struct Shelf : CachedResponse {
    QString id;
    QStringList items;
    // Built from the id in the response: "9" gives "Shelf_9", the entry PushTest looks up.
    QString CacheIdentifier() const override { return "Shelf_" + id; }
    void Members(JsonMembers& member) override
    {
        CachedResponse::Members(member);
        member("id", id);
        member("items", items);
    }
};

// A type of its own with Shelf's members and Shelf's identifier, so a Drawer and a Shelf with the
// same id share one cache identifier.
struct Drawer : Shelf {};

class ShelfRequest : public CacheableRequest<Shelf> {
public:
    QString id;
    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{.uri = "test/shelf"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        CacheableRequest::Members(member);
        member("id", id);
    }
};

inline ConnectorSecrets TestSecrets()
{
    return {.sharedKey = "603DEB1015CA71BE2B73AEF0857D77811F352C073B6108D72D9810A30914DFF4",
            .storeIv = "000102030405060708090A0B0C0D0E0F",
            .ticketSalt = "pepper",
            .passwordPrefix = "seasalts",
            .applicationKey = "lettaro-test"};
}

/// What the client posted, decrypted as a server would from the key and the IV in the header.
struct Posted {
    QString url;
    HttpHeaders headers;
    QByteArray body;
    QByteArray iv;
    QByteArray plainText; ///< with its byte-order mark
    JsonValue payload;

    // A member that is missing and one that is not text both read as an empty string.
    QString Text(const char* name) const
    {
        const Json* found = json::Find(*payload, name);
        return found && json::IsText(*found) ? json::AsText(*found) : QString();
    }
};

/// A transport whose answers the test gives: at once from `server`, or later through Answer.
class FakeServer : public Http {
public:
    /// Nothing leaves the post waiting until Answer.
    std::function<std::optional<HttpAnswer>(const Posted&)> server;
    QList<Posted> posts;

    Promise<HttpAnswer> Post(const QUrl& url, const QByteArray& body, const HttpHeaders& headers, int) override
    {
        Posted posted{url.toString(), headers, body, {}, {}, {}};
        posted.iv = Encryption::StringToByteArray(headers.value("payload-session"));
        posted.plainText = Encryption::DecryptDecompress(TestSecrets().SharedKeyBytes(), posted.iv, body);
        posted.payload = JsonValue::Parse(posted.plainText);
        // Recorded before `server` runs, so the callback already finds this post in `posts`.
        posts.append(posted);
        Promise<HttpAnswer> answer;
        // With `server` unset every post waits.
        if (const std::optional<HttpAnswer> now = server ? server(posted) : std::nullopt)
            answer.Resolve(*now);
        else
            _pending.append(answer);
        return answer;
    }
    // Neither recorded nor queued, so Answer cannot reach it and the promise stays open.
    Promise<HttpAnswer> Get(const QUrl&, const HttpHeaders&, int) override { return Promise<HttpAnswer>(); }
    bool Reachable() const override { return reachable; }
    // Changes only what Reachable reports; Post answers either way.
    bool reachable = true;

    /// Answers the oldest waiting post.
    void Answer(const HttpAnswer& answer) { _pending.takeFirst().Resolve(answer); }
    // Has to be above zero before Answer is called, which takes the first element of the list.
    qsizetype Waiting() const { return _pending.size(); }

    /// A 200 or 500 answer with the JSON encrypted for that post.
    static HttpAnswer Reply(const Posted& posted, const QByteArray& json, int status = 200)
    {
        HttpAnswer answer;
        answer.status = status;
        answer.body = Encryption::SerializeCompressEncrypt(TestSecrets().SharedKeyBytes(), posted.iv, json);
        return answer;
    }
    static HttpAnswer Echo(const Posted& posted)
    {
        return Reply(posted, R"({"status":"OK","text":")" + posted.Text("text").toUtf8() + "\"}");
    }
    static HttpAnswer Offline()
    {
        HttpAnswer answer;
        // A failure of the transport, not an HTTP error: unlike a Reply with status 500, it has no
        // encrypted body.
        answer.failed = true;
        answer.errorMessage = "Connection refused";
        return answer;
    }

private:
    // Oldest first: Post appends and Answer takes from the front.
    QList<Promise<HttpAnswer>> _pending;
};
