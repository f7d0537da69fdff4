#include "server/GameServer.h"

#include "connector/wire/CodecError.h"
#include "connector/wire/Encryption.h"
#include "connector/wire/ServerError.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "foundation/core/PictureAddress.h"
#include "server/Handlers.h"
#include "server/Privacy.h"
#include "server/Replays.h"
#include "server/Users.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

/// The folder holds players' data and the secrets: made readable by the owner alone.
QString PrivateFolder(const QString& folder)
{
    const QString path = QDir(folder).absolutePath();
    QDir().mkpath(path);
    ::chmod(QFile::encodeName(path).constData(), 0700);
    return path;
}

} // namespace

GameServer::GameServer(const QString& folder)
    : _folder(PrivateFolder(folder)),
      _settings(ServerSettings::Load(_folder)),
      _secrets(LoadOrCreateSecrets(_folder)),
      _key(_secrets.SharedKeyBytes()),
      _catalogue(Catalogue::Load()),
      _store(QDir(_folder).filePath("server.sqlite"))
{
    AddUserHandlers(*this);
    AddUserStateHandlers(*this);
    AddCommonHandlers(*this);
    AddCommerceHandlers(*this);
    AddStatisticHandlers(*this);
    AddSocialHandlers(*this);
    AddPrivacyHandlers(*this);
    AddMultiplayerHandlers(*this);
    _store.Transact([](SQLite::Database& db) { Replays::ForgetLaterThan(db, Clock::UnixMilliseconds()); });
}

void GameServer::Route(const QString& path, Handler handler, bool requiresLogin)
{
    _routes.insert(path, RouteEntry{std::move(handler), requiresLogin});
}

QString GameServer::BaseUrl() const
{
    std::lock_guard lock(_urlMutex);
    return _baseUrl;
}

void GameServer::SetBaseUrl(const QString& url)
{
    {
        std::lock_guard lock(_urlMutex);
        _baseUrl = url.endsWith('/') ? url : url + '/';
    }
    KeepPictureAddressesRelative();
}

void GameServer::KeepPictureAddressesRelative()
{
    // Pictures stored whole by an earlier start carry its port; from here on they are kept relative.
    const QString server = BaseUrl();
    _store.Transact([&](SQLite::Database& db) {
        QList<std::pair<qint64, QString>> repaired;
        Query stored(db, "SELECT id, avatarUrl FROM users WHERE avatarUrl LIKE '%://%'");
        while (stored.Next())
            if (const QString relative = PictureAddress::Relative(stored.Text(1), server); relative != stored.Text(1))
                repaired.append({stored.Integer(0), relative});
        for (const auto& [userId, relative] : repaired)
            Query(db, "UPDATE users SET avatarUrl = ? WHERE id = ?", relative, userId).Run();
    });
}

ClientConfig GameServer::MakeClientConfig() const
{
    ClientConfig config;
    static_cast<ConnectorSecrets&>(config) = _secrets;
    config.url = BaseUrl() + "api/";
    config.applicationId = _settings.applicationId;
    config.pushUrl = BaseUrl() + "push/poll";
    config.serverId = ClientConfig::IdOf(_secrets);
    return config;
}

void GameServer::WriteClientConfig() const
{
    const QString path = QDir(_folder).filePath("client.json");
    if (!Files::Write(path, ToJson(MakeClientConfig(), JsonFlag::Indented), Files::Access::OwnerOnly))
        throw Exception("The client configuration could not be written to " + path);
}

QByteArray GameServer::Encode(const QByteArray& iv, const JsonValue& answer) const
{
    return Encryption::SerializeCompressEncrypt(_key, iv, answer.Dump());
}

GameServer::Answer GameServer::Refuse(const QByteArray& iv, const QString& message, const QString& description,
                                      qint64 serverTime) const
{
    // Without a usable IV nothing can be encrypted: the client reads an empty body as an internal error.
    return Answer{500, iv.size() == 16 ? Encode(iv, ErrorRecord(message, description, serverTime)) : QByteArray()};
}

JsonValue GameServer::ErrorRecord(const QString& message, const QString& description, qint64 serverTime)
{
    ServerError::ServerErrorResponse record{message, description, message, description, serverTime};
    JsonValue value;
    WriteJson(*value, record);
    return value;
}

qint64 GameServer::SessionUser(SQLite::Database& db, const QString& session) const
{
    if (session.isEmpty())
        return 0;
    Query query(db, "SELECT userId FROM sessions WHERE hash = ?", HashSession(session));
    return query.Next() ? query.Integer(0) : 0;
}

GameServer::Answer GameServer::Handle(const QString& path, const QString& ivHex, const QByteArray& body)
{
    QByteArray iv;
    try {
        iv = Encryption::StringToByteArray(ivHex);
    } catch (const CodecError&) {
    }
    if (iv.size() != 16)
        return Refuse({}, ServerError::INTERNAL_ERROR, "The payload-session header is no IV");
    if (body.size() > MaxBody)
        return Refuse(iv, ServerError::INTERNAL_ERROR, "The body is too large");

    QByteArray plain;
    JsonValue request;
    try {
        plain = Encryption::DecryptDecompress(_key, iv, body, false, MaxText);
        request = JsonValue::Parse(plain);
    } catch (const Exception&) {
        return Refuse(iv, ServerError::INTERNAL_ERROR, "The body could not be read");
    }
    const Json& data = *request;
    if (!json::IsObject(data))
        return Refuse(iv, ServerError::INTERNAL_ERROR, "The body is no JSON object");
    try {
        Bounds::CheckShape(data);
    } catch (const Refusal& refusal) {
        return Refuse(iv, refusal.Message(), refusal.description);
    }

    auto text = [&](std::string_view name) -> QString {
        const Json* value = json::Find(data, name);
        return value && json::IsText(*value) ? json::AsText(*value) : QString();
    };
    if (text("applicationKey") != _secrets.applicationKey)
        return Refuse(iv, ServerError::INTERNAL_ERROR, "Unknown application key");
    const QString segment = path.section('/', -1);
    const QString signedText = _secrets.ticketSalt + text("version") + segment + text("session") + text("timestamp");
    if (text("ticket").isEmpty() || Encryption::sha1(signedText).toLower() != text("ticket"))
        return Refuse(iv, ServerError::INTERNAL_ERROR, "Invalid ticket");
    if (!_settings.minimumVersion.isEmpty() && IsOlderVersion(text("version"), _settings.minimumVersion))
        return Refuse(iv, ServerError::FORCE_UPGRADE, "This version of the game is too old");

    // A request is fresh for a few minutes of the server's clock, and answered once: the answer given is kept for
    // that long, so that the same request sent again gets it back and changes nothing.
    const qint64 now = Clock::UnixMilliseconds();
    bool stampedNumber = false;
    const qint64 stamped = text("timestamp").toLongLong(&stampedNumber);
    if (!stampedNumber || stamped < now - Replays::Window || stamped > now + Replays::Window)
        return Refuse(iv, ServerError::STALE_REQUEST,
                      "The request's time is more than five minutes from the server's clock", now);

    const auto route = _routes.constFind(path);
    if (route == _routes.constEnd())
        return Refuse(iv, ServerError::INTERNAL_ERROR, "Unknown request " + path);

    const QString session = text("session");
    const QString caller = !session.isEmpty() ? "session " + HashSession(session)
                                              : "device " + text("deviceId") + '\n' + text("clientGeneratedId");
    const Replays replays(_key, path, caller, text("ticket"), plain);

    SweepWhenDue();
    try {
        std::vector<std::function<void()>> after;
        const Replays::Outcome outcome = _store.Transact([&](SQLite::Database& db) {
            ForgetWhenDue(db, now);
            if (auto seen = replays.Seen(db, now))
                return *seen;
            // The handler runs within a savepoint: what a refused call did is undone, and its refusal is kept like
            // any answer, so that the call sent again is refused again rather than carried out then.
            db.exec("SAVEPOINT call");
            Replays::Outcome result;
            try {
                result = {200, Run(db, *route, data, now, after).Dump()};
                db.exec("RELEASE call");
            } catch (const Refusal& refusal) {
                db.exec("ROLLBACK TO call");
                db.exec("RELEASE call");
                after.clear();
                result = {500, ErrorRecord(refusal.Message(), refusal.description).Dump()};
            } catch (const JsonError& error) {
                db.exec("ROLLBACK TO call");
                db.exec("RELEASE call");
                after.clear();
                result = {500,
                          ErrorRecord(ServerError::INTERNAL_ERROR, "Malformed request: " + error.Message()).Dump()};
            }
            replays.Keep(db, stamped, result);
            return result;
        });
        for (const auto& action : after)
            action();
        return Answer{outcome.status, Encryption::SerializeCompressEncrypt(_key, iv, outcome.json)};
    } catch (const Refusal& refusal) {
        return Refuse(iv, refusal.Message(), refusal.description);
    } catch (const std::exception& error) {
        Log::Error("[GameServer] {0} failed: {1}", path, QString::fromUtf8(error.what()));
        return Refuse(iv, ServerError::INTERNAL_ERROR, "The request could not be served");
    }
}

JsonValue GameServer::Run(SQLite::Database& db, const RouteEntry& route, const Json& data, qint64 now,
                          std::vector<std::function<void()>>& after)
{
    Call call{*this, db, data};
    call.now = now;
    if (route.requiresLogin) {
        const Json* session = json::Find(data, "session");
        call.userId = SessionUser(db, session && json::IsText(*session) ? json::AsText(*session) : QString());
        if (call.userId == 0)
            throw Refusal(ServerError::WRONG_USER, "No such session");
        // The session decides who calls; a body that claims someone else is refused, not believed.
        const Json* claimed = json::Find(data, "userId");
        if (claimed && json::IsNumber(*claimed) && json::AsInteger(*claimed) != 0 &&
            json::AsInteger(*claimed) != call.userId)
            throw Refusal(ServerError::WRONG_USER, "The session belongs to another user");
        if (_settings.bannedUsers.contains(call.userId))
            throw Refusal("Player banned", "This player is banned");
        Query(db, "UPDATE users SET lastSeen = ? WHERE id = ?", call.now, call.userId).Run();
    }
    JsonValue result = route.handler(call);
    after = std::move(call.afterCommit);
    return result;
}

void GameServer::ForgetWhenDue(SQLite::Database& db, qint64 now)
{
    constexpr qint64 Interval = 30 * 1000;
    qint64 last = _lastForget.load();
    if (std::abs(now - last) < Interval || !_lastForget.compare_exchange_strong(last, now))
        return;
    Replays::Forget(db, now);
}

void GameServer::SweepWhenDue()
{
    constexpr qint64 Interval = 10 * 60 * 1000;
    const qint64 now = Clock::UnixMilliseconds();
    qint64 last = _lastSweep.load();
    if (now - last < Interval || !_lastSweep.compare_exchange_strong(last, now))
        return;
    try {
        _store.Transact([&](SQLite::Database& db) {
            JsonValue nothing;
            Call call{*this, db, *nothing};
            call.now = now;
            Privacy::Sweep(call);
        });
    } catch (const std::exception& error) {
        Log::Error("[GameServer] The privacy sweep failed: {0}", QString::fromUtf8(error.what()));
    }
}
