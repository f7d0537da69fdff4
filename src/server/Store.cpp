#include "server/Store.h"

#include <QDir>
#include <QFileInfo>

#include <SQLiteCpp/Transaction.h>

#include <sqlite3.h>

#include <chrono>

namespace {

// Each entry brings the tables from one version to the next; entries are only ever added at the end.
const char* const Migrations[] = {
    R"(CREATE TABLE users (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        username TEXT NOT NULL UNIQUE,
        nameForTag TEXT,
        digitTag TEXT,
        email TEXT,
        deviceId TEXT,
        avatarId INTEGER NOT NULL DEFAULT 0,
        avatarId2 INTEGER NOT NULL DEFAULT 0,
        avatarUrl TEXT,
        locale TEXT,
        sex TEXT,
        deviceToken TEXT,
        firebaseToken TEXT,
        payer INTEGER NOT NULL DEFAULT 0,
        acceptedTerms INTEGER NOT NULL DEFAULT 0,
        created INTEGER NOT NULL,
        lastSeen INTEGER NOT NULL DEFAULT 0);
    CREATE UNIQUE INDEX usersByTag ON users(nameForTag, digitTag);
    CREATE TABLE credentials (userId INTEGER NOT NULL, deviceId TEXT NOT NULL, hash TEXT NOT NULL,
        PRIMARY KEY (userId, deviceId));
    CREATE TABLE devices (deviceId TEXT PRIMARY KEY, userId INTEGER NOT NULL, lastLogin INTEGER NOT NULL);
    CREATE TABLE sessions (hash TEXT PRIMARY KEY, userId INTEGER NOT NULL, created INTEGER NOT NULL);
    CREATE TABLE blocks (userId INTEGER NOT NULL, blockedId INTEGER NOT NULL, PRIMARY KEY (userId, blockedId));
    CREATE TABLE reports (id INTEGER PRIMARY KEY AUTOINCREMENT, userId INTEGER NOT NULL, reportedId INTEGER NOT NULL,
        description TEXT, context TEXT, created INTEGER NOT NULL);
    CREATE TABLE accountTokens (token TEXT PRIMARY KEY, userId INTEGER NOT NULL, expires INTEGER NOT NULL,
        created INTEGER NOT NULL);
    CREATE TABLE userStates (userId INTEGER NOT NULL, type TEXT NOT NULL, namespace TEXT NOT NULL, data TEXT,
        PRIMARY KEY (userId, type, namespace));
    CREATE TABLE events (id INTEGER PRIMARY KEY AUTOINCREMENT, userId INTEGER NOT NULL, name TEXT, value TEXT,
        clientTimestamp INTEGER, tracks TEXT, received INTEGER NOT NULL);
    CREATE INDEX eventsByUser ON events(userId, id);
    CREATE TABLE wallets (userId INTEGER NOT NULL, currency INTEGER NOT NULL, amount INTEGER NOT NULL,
        PRIMARY KEY (userId, currency));
    CREATE TABLE inventory (userId INTEGER NOT NULL, product TEXT NOT NULL, count INTEGER NOT NULL,
        PRIMARY KEY (userId, product));
    CREATE TABLE purchases (id INTEGER PRIMARY KEY AUTOINCREMENT, userId INTEGER NOT NULL, product TEXT NOT NULL,
        transactionId TEXT UNIQUE, count INTEGER NOT NULL, created INTEGER NOT NULL);
    CREATE TABLE statistics (userId INTEGER NOT NULL, rivalId TEXT NOT NULL, name TEXT NOT NULL,
        period TEXT NOT NULL, windowStart INTEGER NOT NULL, value INTEGER NOT NULL, updates INTEGER NOT NULL,
        lastUpdate INTEGER NOT NULL, metadata TEXT, PRIMARY KEY (userId, rivalId, name, period, windowStart));
    CREATE TABLE friends (userId INTEGER NOT NULL, friendId INTEGER NOT NULL, state INTEGER NOT NULL,
        PRIMARY KEY (userId, friendId));
    CREATE TABLE chatThreads (id INTEGER PRIMARY KEY AUTOINCREMENT, created INTEGER NOT NULL,
        updated INTEGER NOT NULL);
    CREATE TABLE chatMembers (threadId INTEGER NOT NULL, userId INTEGER NOT NULL, lastRead INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (threadId, userId));
    CREATE TABLE chatMessages (id INTEGER PRIMARY KEY AUTOINCREMENT, threadId INTEGER NOT NULL,
        senderId INTEGER NOT NULL, message TEXT, system INTEGER NOT NULL, created INTEGER NOT NULL);
    CREATE INDEX messagesByThread ON chatMessages(threadId, id);
    CREATE TABLE images (id TEXT PRIMARY KEY, userId INTEGER NOT NULL, uploadHash TEXT, contentType TEXT,
        data BLOB, created INTEGER NOT NULL);
    CREATE TABLE privacy (userId INTEGER NOT NULL, kind TEXT NOT NULL, state TEXT NOT NULL, email TEXT,
        created INTEGER NOT NULL, PRIMARY KEY (userId, kind));
    CREATE TABLE pushTokens (token TEXT PRIMARY KEY, userId INTEGER NOT NULL, created INTEGER NOT NULL);)",
    R"(CREATE TABLE rooms (seq INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE, gameType TEXT NOT NULL,
        template TEXT NOT NULL, kind TEXT NOT NULL, pool TEXT, status TEXT NOT NULL, participants TEXT NOT NULL,
        history TEXT NOT NULL, state TEXT NOT NULL, created INTEGER NOT NULL, updated INTEGER NOT NULL,
        version INTEGER NOT NULL);
    CREATE INDEX roomsByPool ON rooms(pool, seq);
    CREATE TABLE roomUsers (roomId TEXT NOT NULL, userId INTEGER NOT NULL, PRIMARY KEY (userId, roomId));
    CREATE TABLE recordings (id INTEGER PRIMARY KEY AUTOINCREMENT, template TEXT NOT NULL, namespace TEXT NOT NULL,
        quality INTEGER NOT NULL, seed TEXT NOT NULL, recorderId INTEGER NOT NULL, playerState BLOB,
        rounds TEXT NOT NULL, roomId TEXT NOT NULL UNIQUE, created INTEGER NOT NULL);
    CREATE INDEX recordingsByQuality ON recordings(template, namespace, quality);
    CREATE TABLE recordingsServed (recordingId INTEGER NOT NULL, userId INTEGER NOT NULL,
        PRIMARY KEY (userId, recordingId));)",
    // The password of a ready copy's archive, sealed under the server's privacy key.
    R"(ALTER TABLE privacy ADD COLUMN password TEXT;)",
    // Answers kept for requests sent again, and the device that registered each push token.
    R"(CREATE TABLE requests (key TEXT PRIMARY KEY, digest TEXT NOT NULL, stamped INTEGER NOT NULL,
        status INTEGER NOT NULL, answer BLOB NOT NULL);
    CREATE INDEX requestsByTime ON requests(stamped);
    ALTER TABLE pushTokens ADD COLUMN deviceId TEXT;)",
    // Credentials found by a short keyed digest of their password, and the latest few credentials and devices of an
    // account kept; recovery mails counted apart from a player's own codes; pictures served once encoded again; and
    // the indexes that a player's shares are counted by.
    R"(ALTER TABLE credentials ADD COLUMN lookup TEXT;
    ALTER TABLE credentials ADD COLUMN created INTEGER NOT NULL DEFAULT 0;
    DELETE FROM credentials WHERE rowid NOT IN (SELECT rowid FROM credentials c WHERE c.userId = credentials.userId
        ORDER BY rowid DESC LIMIT 16);
    CREATE INDEX credentialsByLookup ON credentials(userId, lookup);
    DELETE FROM devices WHERE rowid NOT IN (SELECT rowid FROM devices d WHERE d.userId = devices.userId
        ORDER BY lastLogin DESC, rowid DESC LIMIT 64);
    CREATE INDEX devicesByUser ON devices(userId, lastLogin);
    CREATE INDEX usersByLowerName ON users(lower(username));
    ALTER TABLE accountTokens ADD COLUMN byMail INTEGER NOT NULL DEFAULT 0;
    CREATE INDEX statisticsByPeriod ON statistics(userId, period, lastUpdate);
    ALTER TABLE images ADD COLUMN reencoded INTEGER NOT NULL DEFAULT 0;
    CREATE INDEX friendsByFriend ON friends(friendId, state);
    CREATE INDEX chatMembersByUser ON chatMembers(userId);
    CREATE INDEX imagesByUser ON images(userId);)",
};

} // namespace

Store::Store(const QString& path, Sharing sharing) : _path(path.toStdString()), _sharing(sharing)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    _database = Open(SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    _database->exec("PRAGMA journal_mode = WAL");
    _database->exec("PRAGMA foreign_keys = ON");
    CreateTables();
    // The writer leaves the log to the checkpoint thread, which syncs the disk while the writer goes on.
    sqlite3_wal_hook(
        _database->getHandle(),
        [](void* store, sqlite3* database, const char*, int pages) {
            // Should the checkpoint thread fall far behind (a machine too busy to run it, say), the writer copies
            // the log itself and starts it over, waiting for the reads under way: the log's length stays bounded.
            Store& self = *static_cast<Store*>(store);
            if (pages >= LongestPages) {
                const std::lock_guard checkpointing(self._checkpointing);
                sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
                return SQLITE_OK;
            }
            if (pages >= CheckpointPages) {
                {
                    std::lock_guard lock(self._mutex);
                    self._logLong = true;
                }
                self._logGrew.notify_one();
            }
            return SQLITE_OK;
        },
        this);
    _thread = std::thread([this] { Serve(); });
    _checkpoints = std::thread([this] { CheckpointWhenDue(); });
}

Store::~Store()
{
    {
        std::lock_guard lock(_mutex);
        _closing = true;
    }
    _queued.notify_one();
    _logGrew.notify_one();
    _thread.join();
    _checkpoints.join();
    _readers.clear();
}

std::unique_ptr<SQLite::Database> Store::Open(int flags) const
{
    // "unix-excl" locks the file for this process and keeps the log's index in its memory, shared by its connections.
    auto database =
        std::make_unique<SQLite::Database>(_path, flags, 0, _sharing == Sharing::ThisProcess ? "unix-excl" : "");
    // A commit reaches the log before the answer leaves, so a killed process keeps what it acknowledged.
    database->exec("PRAGMA synchronous = NORMAL");
    database->setBusyTimeout(5000);
    return database;
}

void Store::LimitPageCache(int kibibytes)
{
    {
        std::lock_guard lock(_readersMutex);
        _cacheKibibytes = kibibytes;
        for (const auto& reader : _readers)
            reader->database->exec("PRAGMA cache_size = " + std::to_string(-kibibytes));
    }
    std::packaged_task<void()> task([&] { _database->exec("PRAGMA cache_size = " + std::to_string(-kibibytes)); });
    std::future<void> done = task.get_future();
    Execute([&task] { task(); });
    done.get();
}

Store::Reader::Reader(Store& store) : store(store)
{
    int kibibytes = 0;
    {
        std::lock_guard lock(store._readersMutex);
        if (!store._readers.empty()) {
            connection = std::move(store._readers.back());
            store._readers.pop_back();
        }
        kibibytes = store._cacheKibibytes;
    }
    if (!connection) {
        connection = std::make_unique<Connection>();
        connection->database = store.Open(SQLite::OPEN_READWRITE);
        connection->database->exec("PRAGMA query_only = ON");
        if (kibibytes > 0)
            connection->database->exec("PRAGMA cache_size = " + std::to_string(-kibibytes));
        connection->statements = std::make_unique<PreparedStatements>(*connection->database);
    }
    scope.emplace(*connection->statements);
}

Store::Reader::~Reader()
{
    scope.reset();
    std::lock_guard lock(store._readersMutex);
    store._readers.push_back(std::move(connection));
}

void Store::CheckpointWhenDue()
{
    std::unique_ptr<SQLite::Database> connection;
    std::unique_lock lock(_mutex);
    for (;;) {
        _logGrew.wait(lock, [&] { return _closing || _logLong; });
        if (_closing)
            return;
        _logLong = false;
        lock.unlock();
        // Copies what no reader still needs, with the writer going on. What fails here (a full disk, say) is tried
        // again when the log grows further.
        int pages = 0;
        try {
            if (!connection)
                connection = Open(SQLite::OPEN_READWRITE);
            const std::lock_guard checkpointing(_checkpointing);
            sqlite3_wal_checkpoint_v2(connection->getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &pages, nullptr);
        } catch (const std::exception&) {
            connection.reset();
        }
        lock.lock();
        // The log starts over only once all of it is copied, which under a steady stream of writes takes the
        // writer's pause: when it is long, the writer copies the little written since, in its turn.
        // A read begun before the last commit keeps what it reads from being copied; when that has kept the log
        // from starting over for long, the writer waits for such reads to end.
        if (pages >= RestartPages && !_finishing) {
            _finishing = true;
            const int mode = pages >= 2 * RestartPages ? SQLITE_CHECKPOINT_RESTART : SQLITE_CHECKPOINT_PASSIVE;
            _jobs.push_back([this, mode] {
                // Not while the checkpoint thread is at it: the writer does not wait, and the log's bound holds.
                if (const std::unique_lock checkpointing(_checkpointing, std::try_to_lock); checkpointing)
                    sqlite3_wal_checkpoint_v2(_database->getHandle(), nullptr, mode, nullptr, nullptr);
                std::lock_guard done(_mutex);
                _finishing = false;
            });
            _queued.notify_one();
        }
        // A pass at most every so often spares the disk.
        _logGrew.wait_for(lock, std::chrono::milliseconds(50), [&] { return _closing; });
    }
}

void Store::Execute(std::function<void()> job)
{
    if (std::this_thread::get_id() == _thread.get_id())
        return job();
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _queued.notify_one();
}

void Store::Queue(Call& call)
{
    std::future<void> done = call.done.get_future();
    {
        std::lock_guard lock(_mutex);
        _jobs.emplace_back();
        _calls.push_back(&call);
    }
    _queued.notify_one();
    done.get();
    if (call.error)
        std::rethrow_exception(call.error);
}

void Store::Serve()
{
    // Enough to share a commit among what queues up while one runs, and few enough that the first is not kept long.
    constexpr size_t MostTogether = 64;
    PreparedStatements statements(*_database);
    statements.UseOnThisThread();
    std::vector<Call*> together;
    std::unique_lock lock(_mutex);
    for (;;) {
        _queued.wait(lock, [&] { return _closing || !_jobs.empty(); });
        if (_jobs.empty())
            return;
        std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        if (!job) {
            together.assign(1, _calls.front());
            _calls.pop_front();
            while (together.size() < MostTogether && !_jobs.empty() && !_jobs.front()) {
                _jobs.pop_front();
                together.push_back(_calls.front());
                _calls.pop_front();
            }
        }
        lock.unlock();
        if (job)
            job();
        else
            RunTogether(together);
        lock.lock();
    }
}

void Store::RunTogether(std::vector<Call*>& calls)
{
    SQLite::Database& db = *_database;
    const auto run = [&](const char* sql) { Query(db, sql).Run(); };
    // The calls in the open transaction; when SQLite undoes all of it (a full disk, say), what they did is gone too.
    std::vector<Call*> open;
    bool begun = false;
    const auto lost = [&](const std::exception_ptr& error) {
        for (Call* earlier : open)
            if (!earlier->error)
                earlier->error = error;
        open.clear();
        begun = false;
    };
    // The open calls fail with `error`, and what is left of the transaction is undone.
    const auto abandon = [&](const std::exception_ptr& error) {
        lost(error);
        try {
            if (sqlite3_get_autocommit(db.getHandle()) == 0)
                run("ROLLBACK");
        } catch (...) {
        }
    };
    for (Call* call : calls) {
        try {
            if (!begun) {
                run("BEGIN");
                begun = true;
            }
            run("SAVEPOINT work");
            open.push_back(call);
            call->work();
            run("RELEASE work");
        } catch (...) {
            call->error = std::current_exception();
            if (!begun)
                continue;
            if (sqlite3_get_autocommit(db.getHandle()) != 0) {
                lost(call->error);
                continue;
            }
            try {
                run("ROLLBACK TO work");
                run("RELEASE work");
            } catch (...) {
                abandon(std::current_exception());
            }
        }
    }
    if (begun) {
        try {
            run("COMMIT");
        } catch (...) {
            abandon(std::current_exception());
        }
    }
    for (Call* call : calls)
        call->done.set_value();
}

void Store::CreateTables()
{
    const int latest = int(std::size(Migrations));
    int version = _database->execAndGet("PRAGMA user_version").getInt();
    // Tables that are current need no write, so that a server on a full disk still starts.
    if (version == latest)
        return;
    SQLite::Transaction transaction(*_database);
    for (; version < latest; ++version)
        _database->exec(Migrations[version]);
    _database->exec("PRAGMA user_version = " + std::to_string(latest));
    transaction.commit();
}

QString Query::Text(int column)
{
    const SQLite::Column value = _statement.getColumn(column);
    if (value.isNull())
        return {};
    return QString::fromUtf8(static_cast<const char*>(value.getBlob()), value.getBytes());
}

QByteArray Query::Blob(int column)
{
    const SQLite::Column value = _statement.getColumn(column);
    return QByteArray(static_cast<const char*>(value.getBlob()), value.getBytes());
}

void Query::Bind(int index, const QString& value)
{
    if (value.isNull())
        _statement.bind(index);
    else
        _statement.bind(index, value.toStdString());
}

void Query::Bind(int index, const QByteArray& value)
{
    _statement.bind(index, value.constData(), int(value.size()));
}

qint64 LastInsertId(SQLite::Database& database)
{
    return database.getLastInsertRowid();
}
