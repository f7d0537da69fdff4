/*
 * Turns an encrypted request body into an encrypted answer, with an SQLite store behind it. Handle
 * decrypts and checks the request, then has Run call the route's handler, either on a connection
 * that only reads or in the writer's transaction; what the handler left for after the commit
 * follows once that transaction is over. Routes are looked up without a lock, so they must be in
 * place before calls arrive, while the base URL, the sessions in memory, the sightings and the
 * budgets each have a mutex. Reads leave last-seen times in memory, and the writer's next
 * transaction or the destructor stores them. SetBaseUrl has to come before a client configuration
 * is made, since its addresses are built on that URL.
 */
#include "server/GameServer.h"

#include "connector/wire/CodecError.h"
#include "connector/wire/Encryption.h"
#include "connector/wire/ServerError.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "foundation/core/PictureAddress.h"
#include "server/Handlers.h"
#include "server/Pictures.h"
#include "server/Privacy.h"
#include "server/Replays.h"
#include "server/Users.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>
#include <sys/stat.h>

namespace {

/// A call's status and answer, as its transaction leaves them.
struct Served {
    // Stands for every call whose handler returns normally: only a refusal or a kept answer brings
    // a status of its own.
    int status = 200;
    Reply reply = Reply::Text({});
};

/// Tidying at start, which is no reason not to serve: a damaged or full database is met by the calls that need it.
template <class Work>
void Tidy(const char* what, Work&& work)
{
    // Keeps a failure from leaving the constructor, the destructor or SetBaseUrl. In the
    // destructor this is essential, since an exception that escapes one ends the process.
    try {
        work();
    } catch (const std::exception& error) {
        Log::Warning("[GameServer] {0} was left for now: {1}", what, QString::fromUtf8(error.what()));
    }
}

/// The folder holds players' data and the secrets: made readable by the owner alone.
QString PrivateFolder(const QString& folder)
{
    // Made absolute once, so that a later change of the working directory does not move the
    // folder.
    const QString path = QDir(folder).absolutePath();
    QDir().mkpath(path);
    ::chmod(QFile::encodeName(path).constData(), 0700);
    return path;
}

} // namespace

// The members are initialised in the order the header declares them, and that order matters: the
// folder exists and has its permissions before settings, secrets and database are opened in it,
// and the key is taken from secrets already loaded. The handlers are added before the tidying.
GameServer::GameServer(const QString& folder, Store::Sharing sharing)
    : _folder(PrivateFolder(folder)),
      _settings(ServerSettings::Load(_folder)),
      _secrets(LoadOrCreateSecrets(_folder)),
      _key(_secrets.SharedKeyBytes()),
      _catalogue(Catalogue::Load()),
      _store(QDir(_folder).filePath("server.sqlite"), sharing)
{
    AddUserHandlers(*this);
    AddUserStateHandlers(*this);
    AddCommonHandlers(*this);
    AddCommerceHandlers(*this);
    AddStatisticHandlers(*this);
    AddSocialHandlers(*this);
    AddPrivacyHandlers(*this);
    AddMultiplayerHandlers(*this);
    Tidy("Encoding again the pictures kept as they were sent", [this] { ReencodeKeptPictures(); });
    Tidy("Forgetting the answers kept past the clock", [this] {
        _store.Transact([](SQLite::Database& db) { Replays::ForgetLaterThan(db, Clock::UnixMilliseconds()); });
    });
}

// Sightings that no writer's transaction has picked up exist only in memory and would be lost
// here. The store is still open, because members are destroyed after this body has run.
GameServer::~GameServer()
{
    const QHash<qint64, qint64> sightings = TakeSightings();
    if (!sightings.isEmpty())
        Tidy("Recording when players were last seen",
             [&] { _store.Transact([&](SQLite::Database& db) { WriteSightings(db, sightings); }); });
}

void GameServer::Route(const QString& path, Handler handler, bool requiresLogin)
{
    // Inserting a path a second time replaces its entry, and the new one starts with its own count
    // of reads at zero.
    _routes.insert(path, RouteEntry{std::move(handler), requiresLogin});
}

void GameServer::Route(const QString& path, Handler handler, Preparation prepare, bool requiresLogin)
{
    _routes.insert(path, RouteEntry{std::move(handler), requiresLogin, std::move(prepare)});
}

QString GameServer::BaseUrl() const
{
    std::lock_guard lock(_urlMutex);
    return _baseUrl;
}

void GameServer::SetBaseUrl(const QString& url)
{
    {
        // The inner block ends the lock before the tidying below, which calls BaseUrl and so takes
        // the same mutex; held across that call, it would deadlock.
        std::lock_guard lock(_urlMutex);
        // The closing slash is a rule that MakeClientConfig relies on, as it appends "api/" and
        // "push/poll" directly.
        _baseUrl = url.endsWith('/') ? url : url + '/';
    }
    Tidy("Keeping the picture addresses relative", [this] { KeepPictureAddressesRelative(); });
}

void GameServer::KeepPictureAddressesRelative()
{
    // Pictures stored whole by an earlier start carry its port; from here on they are kept relative.
    const QString server = BaseUrl();
    _store.Transact([&](SQLite::Database& db) {
        // The changed addresses are gathered first and updated afterwards, so that the query does
        // not walk over rows that are being rewritten under it. An address that Relative returns
        // unchanged is left alone.
        QList<std::pair<qint64, QString>> repaired;
        Query stored(db, "SELECT id, avatarUrl FROM users WHERE avatarUrl LIKE '%://%'");
        while (stored.Next())
            if (const QString relative = PictureAddress::Relative(stored.Text(1), server); relative != stored.Text(1))
                repaired.append({stored.Integer(0), relative});
        for (const auto& [userId, relative] : repaired)
            Query(db, "UPDATE users SET avatarUrl = ? WHERE id = ?", relative, userId).Run();
    });
}

void GameServer::ReencodeKeptPictures()
{
    // An earlier start kept uploads as they came: each is served only once it is decoded and encoded again here,
    // and one that does not decode goes.
    for (;;) {
        // Sixteen pictures at a time bound the memory held. Each round marks its rows as encoded
        // again or deletes them, so the next query no longer finds them and the loop ends: 40
        // pictures take rounds of 16, 16 and 8, then an empty one. A failure leaves the loop by
        // its exception, and the batches already committed stay done.
        QList<std::pair<QString, QByteArray>> kept;
        _store.Read([&](SQLite::Database& db) {
            Query query(db, "SELECT id, data FROM images WHERE reencoded = 0 AND data IS NOT NULL LIMIT 16");
            while (query.Next())
                kept.append({query.Text(0), query.Blob(1)});
        });
        if (kept.isEmpty())
            return;
        _store.Transact([&](SQLite::Database& db) {
            for (const auto& [id, data] : kept) {
                if (const auto picture = Pictures::Reencode(data))
                    Query(db, "UPDATE images SET data = ?, contentType = ?, reencoded = 1 WHERE id = ?", *picture,
                          QString(Pictures::ContentType), id)
                        .Run();
                else
                    Query(db, "DELETE FROM images WHERE id = ?", id).Run();
            }
        });
    }
}

ClientConfig GameServer::MakeClientConfig() const
{
    ClientConfig config;
    // Assigns just the base part, so the secrets are copied as a whole and the fields that
    // ClientConfig adds are filled in below.
    static_cast<ConnectorSecrets&>(config) = _secrets;
    // Until SetBaseUrl has run the base is empty, and this would come out as a bare "api/".
    config.url = BaseUrl() + "api/";
    config.applicationId = _settings.applicationId;
    config.pushUrl = BaseUrl() + "push/poll";
    config.serverId = ClientConfig::IdOf(_secrets);
    return config;
}

bool GameServer::WriteClientConfig() const
{
    return Files::Write(QDir(_folder).filePath("client.json"), ToJson(MakeClientConfig(), JsonFlag::Indented),
                        Files::Access::OwnerOnly);
}

QByteArray GameServer::Encode(const QByteArray& iv, const JsonValue& answer) const
{
    // The answer is encrypted under the IV that came with the request, which is why Handle passes
    // it along to every place that answers.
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
    // The record is filled by position and takes the message and the description twice, so the
    // order of its fields matters here.
    ServerError::ServerErrorResponse record{message, description, message, description, serverTime};
    JsonValue value;
    WriteJson(*value, record);
    return value;
}

qint64 GameServer::SessionUser(SQLite::Database& db, const QString& session) const
{
    // Zero means nobody, here and for an unknown session, and callers test for it. The session is
    // looked up by its hash, first in the database and then among those the disk had no room for,
    // so both must be stored under what HashSession returns.
    if (session.isEmpty())
        return 0;
    const QString hash = HashSession(session);
    Query query(db, "SELECT userId FROM sessions WHERE hash = ?", hash);
    if (query.Next())
        return query.Integer(0);
    std::lock_guard lock(_sessionsMutex);
    return _sessionsInMemory.value(hash, 0);
}

void GameServer::KeepSessionInMemory(const QString& hash, qint64 userId)
{
    std::lock_guard lock(_sessionsMutex);
    _sessionsInMemory.insert(hash, userId);
}

GameServer::Answer GameServer::Handle(const QString& path, const QString& ivHex, const QByteArray& body)
{
    // Text that does not decode leaves this empty, so the length check below catches both bad text
    // and a wrong length.
    QByteArray iv;
    try {
        iv = Encryption::StringToByteArray(ivHex);
    } catch (const CodecError&) {
    }
    if (iv.size() != 16)
        return Refuse({}, ServerError::INTERNAL_ERROR, "The payload-session header is no IV");
    // Tested before any decryption. A body of exactly 1,048,576 bytes still passes; one byte more
    // is refused.
    if (body.size() > MaxBody)
        return Refuse(iv, ServerError::INTERNAL_ERROR, "The body is too large");

    // Declared outside the try because the text is needed again later, to recognise a repeated
    // request and to charge its size to the caller. The parsed request must outlive the call too,
    // since data refers into it.
    QByteArray plain;
    JsonValue request;
    try {
        plain = Encryption::DecryptDecompress(_key, iv, body, false, MaxText);
        request = Bounds::Parse(plain);
    } catch (const Refusal& refusal) {
        return Refuse(iv, refusal.Message(), refusal.description);
    } catch (const Exception&) {
        return Refuse(iv, ServerError::INTERNAL_ERROR, "The body could not be read");
    }
    const Json& data = *request;
    if (!json::IsObject(data))
        return Refuse(iv, ServerError::INTERNAL_ERROR, "The body is no JSON object");

    // A member that is missing or is not text reads as empty, so the checks below need no separate
    // case for it: a timestamp sent as a JSON number, for instance, is refused as stale.
    auto text = [&](std::string_view name) -> QString {
        const Json* value = json::Find(data, name);
        return value && json::IsText(*value) ? json::AsText(*value) : QString();
    };
    if (text("applicationKey") != _secrets.applicationKey)
        return Refuse(iv, ServerError::INTERNAL_ERROR, "Unknown application key");
    const QString segment = path.section('/', -1);
    // The client has to join the same fields in this same order. Only the last part of the path
    // goes in, so "user/login" contributes "login". The digest is lowered but the ticket is not,
    // so a ticket in capitals does not match.
    const QString signedText = _secrets.ticketSalt + text("version") + segment + text("session") + text("timestamp");
    if (text("ticket").isEmpty() || Encryption::sha1(signedText).toLower() != text("ticket"))
        return Refuse(iv, ServerError::INTERNAL_ERROR, "Invalid ticket");
    if (!_settings.minimumVersion.isEmpty() && IsOlderVersion(text("version"), _settings.minimumVersion))
        return Refuse(iv, ServerError::FORCE_UPGRADE, "This version of the game is too old");

    // A request is fresh for a few minutes of the server's clock, and answered once: the answer given is kept for
    // that long, so that the same request sent again gets it back and changes nothing.
    const qint64 now = Clock::UnixMilliseconds();
    // A failed conversion gives 0, which the flag tells apart from a real number. The refusal
    // carries the server's time, so that the client can see how far its clock is off.
    bool stampedNumber = false;
    const qint64 stamped = text("timestamp").toLongLong(&stampedNumber);
    if (!stampedNumber || stamped < now - Replays::Window || stamped > now + Replays::Window)
        return Refuse(iv, ServerError::STALE_REQUEST,
                      "The request's time is more than five minutes from the server's clock", now);

    const auto route = _routes.constFind(path);
    if (route == _routes.constEnd())
        return Refuse(iv, ServerError::INTERNAL_ERROR, "Unknown request " + path);

    // Names whoever is calling, for both the kept answers and the budget. The prefixes keep
    // sessions and devices apart, and the line break keeps the two device fields apart: "ab" with
    // "c" would otherwise equal "a" with "bc".
    const QString session = text("session");
    const QString caller = !session.isEmpty() ? "session " + HashSession(session)
                                              : "device " + text("deviceId") + '\n' + text("clientGeneratedId");
    const Replays replays(_key, path, caller, text("ticket"), plain);
    // Comes before the kept answers are consulted, so a caller over budget is refused even when
    // repeating a request that was already answered.
    if (OverBudget(caller, now))
        return Refuse(iv, ServerError::INVALID_REQUEST, "Too much was written in the last minute; try again later");

    // Runs on this call's thread in transactions of its own. The call that happens to find it due
    // waits for it, but a failed sweep is logged there and does not fail the call.
    SweepWhenDue();
    JsonValue prepared;
    if (route->prepare) {
        try {
            prepared = _store.Read([&](SQLite::Database& db) {
                Call call{*this, db, data};
                call.now = now;
                call.reading = true;
                if (route->requiresLogin) {
                    call.userId = SessionUser(db, text("session"));
                    // Leaves the refusal to Run, which looks the session up again. The handler
                    // must therefore cope with an empty preparation, and with data that has
                    // changed between this read and its own transaction.
                    if (call.userId == 0)
                        return JsonValue();
                }
                return route->prepare(call);
            });
        } catch (const std::exception& error) {
            // The handler does the work itself then.
            Log::Warning("[GameServer] Preparing {0} failed: {1}", path, QString::fromUtf8(error.what()));
        }
    }
    // Filled by Run when a handler returns, and emptied when an attempt is given up after an
    // error, so that work which was undone leaves no action behind.
    std::vector<std::function<void()>> after;
    // A path whose calls have changed nothing for a while runs as a read, beside the writer; a call that writes
    // after all, or is refused (a refusal is kept), is made again in the writer's turn, and its path goes there
    // again for a long while. So a path that writes runs once a call, and draws what it draws at random once.
    const auto read = [&]() -> std::optional<Served> {
        // No value means that the call must be made again in the writer's turn. Refusals and
        // malformed requests end that way too, because only the writer can keep their answer.
        return _store.Read([&](SQLite::Database& db) -> std::optional<Served> {
            if (auto seen = replays.Seen(db, now))
                return Served{seen->status, Reply::Text(seen->json)};
            try {
                bool changed = false;
                Served result{200, Run(db, *route, data, prepared, now, false, true, after, changed)};
                if (changed)
                    return std::nullopt;
                return result;
            } catch (const SQLite::Exception& error) {
                // This code means that the handler tried to write on a connection that only reads.
                // Other database errors are real failures and go on to the outer handler.
                if (error.getErrorCode() != SQLITE_READONLY)
                    throw;
                route->reads->store(-WritesInARow);
            } catch (const WritersTurn&) {
                route->reads->store(-WritesInARow);
            } catch (const Refusal&) {
            } catch (const JsonError&) {
            }
            after.clear();
            return std::nullopt;
        });
    };
    // Becomes 1 or 0 once the handler has finished on the writer, having changed something or not.
    // For a kept answer or a refusal it stays -1, and then neither the route's count nor the
    // budget moves.
    int served = -1;
    qint64 kept = 0;
    const auto serve = [&] {
        const QHash<qint64, qint64> sightings = TakeSightings();
        try {
            return _store.Transact([&](SQLite::Database& db) {
                // Both steps stand before the savepoint, so a refused call does not undo them. The
                // waiting sightings also go first because Run then sets the caller's own, newer
                // lastSeen; the other way round an older time would overwrite it.
                ForgetWhenDue(db, now);
                WriteSightings(db, sightings);
                // Looked up in the same transaction that keeps the answer, so that a repeat which
                // had to wait for its turn finds what the first one left.
                if (auto seen = replays.Seen(db, now))
                    return Served{seen->status, Reply::Text(seen->json)};
                // The handler runs within a savepoint: what a refused call did is undone, and its refusal is kept
                // like any answer, so that the call sent again is refused again rather than carried out then.
                Query(db, "SAVEPOINT call").Run();
                Served result;
                // Starts as true because Run sets it only when it returns: a refusal leaves it so,
                // and is therefore kept below.
                bool changed = true;
                try {
                    result.reply = Run(db, *route, data, prepared, now, false, false, after, changed);
                    Query(db, "RELEASE call").Run();
                    served = changed ? 1 : 0;
                } catch (const Refusal& refusal) {
                    // ROLLBACK TO undoes the work but leaves the savepoint open, so RELEASE has to
                    // follow. The lambda then returns normally, which lets the surrounding
                    // transaction commit the kept refusal.
                    Query(db, "ROLLBACK TO call").Run();
                    Query(db, "RELEASE call").Run();
                    after.clear();
                    result = {500, ErrorRecord(refusal.Message(), refusal.description)};
                } catch (const JsonError& error) {
                    Query(db, "ROLLBACK TO call").Run();
                    Query(db, "RELEASE call").Run();
                    after.clear();
                    result = {500, ErrorRecord(ServerError::INTERNAL_ERROR, "Malformed request: " + error.Message())};
                }
                // An answer that changed nothing is not kept: the same request again only reads again, and a read's
                // answer (the settings run to hundreds of kilobytes) would cost every request a large write.
                if (changed) {
                    const QByteArray answer = result.reply.Dump();
                    // Kept with the request's own time rather than the current one, since that
                    // decides how long a repeat passes the freshness check: one stamped a minute
                    // ahead passes for a minute longer.
                    replays.Keep(db, stamped, {result.status, answer});
                    kept = answer.size();
                }
                return result;
            });
        } catch (...) {
            // The transaction did not go through, so the sightings taken for it go back to wait
            // for the next one.
            ReturnSightings(sightings);
            throw;
        }
    };
    try {
        std::optional<Served> outcome;
        // Eight calls in a row that changed nothing bring the count from 0 to 8, and the ninth is
        // tried as a read. When many sightings wait, even such a call goes to the writer, as reads
        // alone would never store them.
        if (route->reads->load() >= ReadsBeforeReading && !SightingsWaitedLong())
            outcome = read();
        if (!outcome) {
            try {
                outcome = serve();
            } catch (const SQLite::Exception& error) {
                if (error.getErrorCode() != SQLITE_FULL && error.getErrorCode() != SQLITE_IOERR)
                    throw;
                // Nothing could be written: served again as a read, on a connection of its own (the writer's next
                // commit, shared with calls that write, would fail as well), a call that needs no more than reading
                // still succeeds. One that would write is refused as such.
                after.clear();
                // The disk-full flag tells the handler that nothing can be stored, and keeps Run
                // from touching lastSeen.
                outcome = _store.Read([&](SQLite::Database& db) {
                    try {
                        bool changed = false;
                        return Served{200, Run(db, *route, data, prepared, now, true, false, after, changed)};
                    } catch (const SQLite::Exception& refused) {
                        if (refused.getErrorCode() != SQLITE_READONLY)
                            throw;
                        // Thrown past the code that keeps answers, so this refusal is not stored,
                        // and the same request can succeed once there is room.
                        throw Refusal(ServerError::DISK_FULL,
                                      "The server's disk is full: it keeps nothing new until there is room");
                    }
                });
            }
            if (served == 1) {
                route->reads->store(0);
                Charge(caller, now, plain.size() + kept);
            } else if (int reads = route->reads->load(); served == 0 && reads < ReadsBeforeReading)
                route->reads->compare_exchange_strong(reads, reads + 1);
        }
        // The transaction is over by now, so these actions never run ahead of the commit they
        // depend on.
        for (const auto& action : after)
            action();
        return Answer{outcome->status, outcome->reply.Encode(_key, iv)};
    } catch (const Refusal& refusal) {
        return Refuse(iv, refusal.Message(), refusal.description);
    } catch (const std::exception& error) {
        Log::Error("[GameServer] {0} failed: {1}", path, QString::fromUtf8(error.what()));
        return Refuse(iv, ServerError::INTERNAL_ERROR, "The request could not be served");
    }
}

Reply GameServer::Run(SQLite::Database& db, const RouteEntry& route, const Json& data, const JsonValue& prepared,
                      qint64 now, bool diskFull, bool reading, std::vector<std::function<void()>>& after, bool& changed)
{
    // Serves all three attempts of Handle: reading on the first, neither flag in the writer's
    // turn, and diskFull on the last. Refusals leave as exceptions, and each attempt decides what
    // becomes of them.
    Call call{*this, db, data};
    call.now = now;
    call.prepared = prepared;
    call.diskFull = diskFull;
    call.reading = reading;
    if (route.requiresLogin) {
        const Json* session = json::Find(data, "session");
        call.userId = SessionUser(db, session && json::IsText(*session) ? json::AsText(*session) : QString());
        if (call.userId == 0)
            throw Refusal(ServerError::WRONG_USER, "No such session");
        // The session decides who calls; a body that claims someone else is refused, not believed.
        const Json* claimed = json::Find(data, "userId");
        // A missing, non-numeric or zero userId claims nothing. For a session of user 7, a body
        // with 7 or 0 passes and one with 8 is refused.
        if (claimed && json::IsNumber(*claimed) && json::AsInteger(*claimed) != 0 &&
            json::AsInteger(*claimed) != call.userId)
            throw Refusal(ServerError::WRONG_USER, "The session belongs to another user");
        if (_settings.bannedUsers.contains(call.userId))
            throw Refusal("Player banned", "This player is banned");
        // A read cannot write the time, so it is noted in memory; the writer stores it directly;
        // with a full disk it is dropped.
        if (reading)
            Sighted(call.userId, call.now);
        else if (!diskFull)
            Query(db, "UPDATE users SET lastSeen = ? WHERE id = ?", call.now, call.userId).Run();
    }
    // Counted after the update of lastSeen, which would otherwise make every call with a login
    // look like one that changed something.
    const int changesBefore = db.getTotalChanges();
    Reply result = route.handler(call);
    after = std::move(call.afterCommit);
    // The actions must have been moved out of the call by now, because leaving any counts as a
    // change even when no row was touched.
    changed = db.getTotalChanges() != changesBefore || !after.empty();
    return result;
}

void GameServer::Sighted(qint64 userId, qint64 now)
{
    std::lock_guard lock(_sightingsMutex);
    _sightings.insert(userId, now);
}

bool GameServer::SightingsWaitedLong() const
{
    // Counted, not timed, so that the same calls take the same turns in every run.
    constexpr qsizetype Most = 256;
    std::lock_guard lock(_sightingsMutex);
    // Counts players, not calls, since a player seen again overwrites the earlier entry.
    return _sightings.size() >= Most;
}

QHash<qint64, qint64> GameServer::TakeSightings()
{
    std::lock_guard lock(_sightingsMutex);
    // Taking and emptying happen under one lock, so two transactions never write the same batch.
    return std::exchange(_sightings, {});
}

void GameServer::ReturnSightings(const QHash<qint64, qint64>& sightings)
{
    if (sightings.isEmpty())
        return;
    std::lock_guard lock(_sightingsMutex);
    // An entry already present was noted after the batch was taken, so it is the newer: if 7 was
    // taken at 1000 and seen again at 1500, 1500 stays.
    for (auto sighting = sightings.begin(); sighting != sightings.end(); ++sighting)
        if (!_sightings.contains(sighting.key()))
            _sightings.insert(sighting.key(), sighting.value());
}

void GameServer::WriteSightings(SQLite::Database& db, const QHash<qint64, qint64>& sightings)
{
    for (auto sighting = sightings.begin(); sighting != sightings.end(); ++sighting)
        Query(db, "UPDATE users SET lastSeen = ? WHERE id = ?", sighting.value(), sighting.key()).Run();
}

void GameServer::ForgetWhenDue(SQLite::Database& db, qint64 now)
{
    constexpr qint64 Interval = 30 * 1000;
    qint64 last = _lastForget.load();
    // With last at 100,000, a call at 129,999 does nothing and one at 130,000 is due. The absolute
    // difference makes it due as well after the clock was set far back. Of several threads that
    // find it due, the exchange lets one through. The time is claimed before the work, so a pass
    // that fails waits out the interval again.
    if (std::abs(now - last) < Interval || !_lastForget.compare_exchange_strong(last, now))
        return;
    Replays::Forget(db, now);
}

bool GameServer::OverBudget(const QString& caller, qint64 now)
{
    std::lock_guard lock(_budgetsMutex);
    const auto found = _budgets.constFind(caller);
    // The limit is 16,777,216 bytes, tested before a call and charged after it, so the call that
    // crosses it still goes through and the next is refused. Once the window has passed, the old
    // entry no longer counts, even while it is still in the map.
    return found != _budgets.constEnd() && now - found->since < BudgetWindow && found->bytes >= BudgetBytes;
}

void GameServer::Charge(const QString& caller, qint64 now, qint64 bytes)
{
    std::lock_guard lock(_budgetsMutex);
    // Clears out callers whose minute is over. Those still within theirs stay, so the map may hold
    // more than 4096.
    if (_budgets.size() > 4096)
        _budgets.removeIf([&](const auto& entry) { return now - entry.value().since >= BudgetWindow; });
    Budget& budget = _budgets[caller];
    // A caller not yet known gets an entry with since at 0, which is long past, so this same test
    // starts its first window. The minute runs from the first charge and does not slide.
    if (now - budget.since >= BudgetWindow)
        budget = {now, 0};
    budget.bytes += bytes;
}

void GameServer::SweepWhenDue()
{
    constexpr qint64 Interval = 10 * 60 * 1000;
    const qint64 now = Clock::UnixMilliseconds();
    qint64 last = _lastSweep.load();
    // One thread claims the ten minutes and the others go on with their calls. As the time is
    // claimed first, a sweep that fails is tried again only after the next interval.
    if (now - last < Interval || !_lastSweep.compare_exchange_strong(last, now))
        return;
    // No request stands behind the sweep, but a Call needs data to refer to; this empty value must
    // outlive the calls below.
    JsonValue nothing;
    try {
        _store.Transact([&](SQLite::Database& db) {
            Call call{*this, db, *nothing};
            call.now = now;
            Privacy::Sweep(call);
        });
        // The copies are made on a connection that only reads, and only marked ready on the writer.
        const auto due = _store.Read([&](SQLite::Database& db) {
            Call call{*this, db, *nothing};
            call.now = now;
            return Privacy::DueCopies(call);
        });
        // Each copy has its own read and its own short write, so the writer is not held while a
        // copy is made. If one fails, those marked before it stay ready and the rest wait for a
        // later sweep.
        for (const auto& [userId, email] : due) {
            const auto made = _store.Read([&](SQLite::Database& db) {
                Call call{*this, db, *nothing};
                call.now = now;
                return Privacy::MakeCopy(call, userId, email);
            });
            if (!made)
                continue;
            std::vector<std::function<void()>> after;
            _store.Transact([&](SQLite::Database& db) {
                Call call{*this, db, *nothing};
                call.now = now;
                Privacy::MarkReady(call, *made);
                after = std::move(call.afterCommit);
            });
            // Run after the commit that marks the copy ready, and before the next copy is begun,
            // so a later failure does not hold them back.
            for (const auto& action : after)
                action();
        }
    } catch (const std::exception& error) {
        Log::Error("[GameServer] The privacy sweep failed: {0}", QString::fromUtf8(error.what()));
    }
}
