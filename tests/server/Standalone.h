#pragma once

#include "connector/wire/Brisol.h"
#include "connector/wire/ClientConfig.h"
#include "connector/wire/Encryption.h"
#include "connector/wire/ServerError.h"
#include "engine/core/Format.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QUrl>

#include <SQLiteCpp/Database.h>
#include <httplib.h>

#include <cstdio>
#include <sys/resource.h>

// The standalone server in a process of its own and a client of our own that speaks the protocol with the wire codec
// alone, for the tests that attack it on loopback.

// The sanitizers' unoptimised build reads a large body several times slower; what is measured is that the refusal
// and the bystander's answer come in seconds, not the quarter of a minute a listed million took.
constexpr qint64 Slowdown = Sanitized ? 10 : 1;

/// The standalone server in a process of its own, on a free loopback port, with its data in a fresh folder.
class StandaloneServer {
public:
    /// `openFiles`, when given, is the most files the server may open, which bounds its connections.
    explicit StandaloneServer(const QStringList& arguments = {}, int openFiles = 0) : folder(TemporaryFolder())
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (openFiles > 0)
            process.setChildProcessModifier([openFiles] {
                const rlimit limit{rlim_t(openFiles), rlim_t(openFiles)};
                setrlimit(RLIMIT_NOFILE, &limit);
            });
        process.start(QCoreApplication::applicationDirPath() + "/lettaro-server",
                      QStringList{"--data", folder, "--port", "0"} + arguments);
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 20'000 && !QFile::exists(folder + "/client.json"))
            process.waitForFinished(20);
        try {
            config = ClientConfig::Read(folder + "/client.json");
        } catch (const std::exception&) {
        }
        port = QUrl(config.url).port();
    }
    ~StandaloneServer()
    {
        process.terminate();
        if (!process.waitForFinished(10'000))
            process.kill();
        process.waitForFinished(5000);
    }

    /// The most memory the server's process has held so far.
    qint64 PeakMebibytes() const
    {
        QFile status(Format("/proc/{0}/status", process.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').first().toLongLong() / 1024;
        return 0;
    }

    /// What SQLite finds of the database as it stands.
    QString IntegrityCheck() const
    {
        SQLite::Database db((folder + "/server.sqlite").toStdString(), SQLite::OPEN_READONLY);
        return QString::fromStdString(db.execAndGet("PRAGMA integrity_check").getString());
    }

    QString folder;
    QProcess process;
    ClientConfig config;
    int port = -1;
};

/// One player's side: it signs with the server's real clock, as a game on a phone would, and can stamp any time.
class Hostile {
public:
    struct Sent {
        QString path;
        QByteArray iv;
        QByteArray body;
    };
    struct Reply {
        int status = 0;
        JsonValue json;
        QString message;
        QString description;
        qint64 serverTime = 0;
        bool Ok() const { return status == 200; }
    };

    Hostile(const StandaloneServer& server, QString device)
        : device(std::move(device)), _config(server.config), _http("127.0.0.1", server.port)
    {
        _http.set_read_timeout(60);
    }

    QString device;
    qint64 userId = 0;
    QString session;

    static qint64 RealNow() { return QDateTime::currentMSecsSinceEpoch(); }

    /// The request as the game's executor makes it, with `members` in its body, signed for `stamp`.
    Sent Make(const QString& path, const QByteArray& members, std::optional<qint64> stamp = {}) const
    {
        static qint64 last = 0;
        const qint64 ms = stamp ? *stamp : (last = std::max(RealNow(), last + 1));
        JsonValue body = JsonValue::Parse(members);
        Json& b = *body;
        json::SetInteger(json::Member(b, "userId"), userId);
        json::SetText(json::Member(b, "applicationKey"), _config.applicationKey);
        json::SetText(json::Member(b, "version"), "1.0.0");
        json::SetText(json::Member(b, "deviceId"), device);
        json::SetText(json::Member(b, "localTimeZone"), "UTC");
        if (!session.isEmpty())
            json::SetText(json::Member(b, "session"), session);
        json::SetText(json::Member(b, "timestamp"), QString::number(ms));
        json::SetText(json::Member(b, "ticket"), Brisol::Ticket(_config.ticketSalt, "1.0.0", path, session, ms));
        return Encrypt(path, body.Dump());
    }
    Sent Encrypt(const QString& path, const QByteArray& plain) const
    {
        const QByteArray iv = Encryption::SecuredRandom(16);
        return {path, iv, Encryption::SerializeCompressEncrypt(_config.SharedKeyBytes(), iv, plain)};
    }
    /// The same plain body under a new IV: what a client's retry looks like on the wire.
    Sent Again(const Sent& sent) const
    {
        return Encrypt(sent.path, Encryption::DecryptDecompress(_config.SharedKeyBytes(), sent.iv, sent.body));
    }

    Reply Post(const Sent& sent)
    {
        const auto result = _http.Post(("/api/" + sent.path).toStdString(),
                                       {{"payload-session", Encryption::ByteArrayToHexString(sent.iv).toStdString()}},
                                       sent.body.toStdString(), "application/json");
        Reply reply;
        if (!result)
            return reply;
        reply.status = result->status;
        const QByteArray body = QByteArray::fromStdString(result->body);
        if (body.isEmpty())
            return reply;
        reply.json = JsonValue::Parse(Encryption::DecryptDecompress(_config.SharedKeyBytes(), sent.iv, body));
        if (!reply.Ok()) {
            const auto error = JsonAs<ServerError::ServerErrorResponse>(*reply.json);
            reply.message = error.message;
            reply.description = error.description;
            reply.serverTime = error.serverTime;
        }
        return reply;
    }
    Reply Send(const QString& path, const QByteArray& members = "{}") { return Post(Make(path, members)); }

    /// One of the wire's request records, sent as the game sends it.
    template <class R>
    Reply Call(R request)
    {
        const std::shared_ptr<RawRequest> raw = Brisol::CreateRawRequest(request);
        return Send(raw->URI, raw->JsonText().toUtf8());
    }

    /// A new guest, logged in as the game's first start does it.
    void Register()
    {
        const Reply guest = Send("user/autoRegister",
                                 Format(R"({{"user":{{"deviceId":"{0}"}},"acceptedTerms":true}})", device).toUtf8());
        ASSERT_TRUE(guest.Ok()) << guest.description.toStdString();
        const QString name = json::AsText(*json::Find(*guest.json, "username"));
        const QString password = json::AsText(*json::Find(*guest.json, "password"));
        const Reply user =
            Send("user/login", Format(R"({{"user":{{"username":"{0}","password":"{1}"}}}})", name, password).toUtf8());
        ASSERT_TRUE(user.Ok()) << user.description.toStdString();
        userId = json::AsInteger(*json::Find(*user.json, "userId"));
        session = json::AsText(*json::Find(*user.json, "session"));
    }

    qint64 Gems()
    {
        const Reply reply = Send("commerce/getBalance", R"({"currency":"10"})");
        return reply.Ok() ? json::AsInteger(*json::Find(*reply.json, "amount")) : -1;
    }

private:
    ClientConfig _config;
    httplib::Client _http;
};

/// The most the server's memory may have come to under any attack of these tests: its pools, caches and threads
/// with room to spare, far below what one unbounded answer or state used to build.
constexpr qint64 MemoryCeilingMebibytes = 256 * Slowdown;

/// What every row ends with: the server still answers another player, within its memory, and its database is
/// sound.
inline void StillServing(StandaloneServer& server)
{
    Hostile probe(server, "probe");
    EXPECT_TRUE(probe.Send("user/identify").Ok());
    EXPECT_EQ(server.process.state(), QProcess::Running);
    const qint64 peak = server.PeakMebibytes();
    std::fprintf(stderr, "The server's peak memory: %lld MiB\n", static_cast<long long>(peak));
    EXPECT_LT(peak, MemoryCeilingMebibytes);
    EXPECT_EQ(server.IntegrityCheck(), "ok");
}
