#include "server/Store.h"

#include <QDir>
#include <QFileInfo>

#include <SQLiteCpp/Transaction.h>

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
};

} // namespace

Store::Store(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    _database = std::make_unique<SQLite::Database>(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    _database->exec("PRAGMA journal_mode = WAL");
    // A commit reaches the log before the answer leaves, so a killed process keeps what it acknowledged.
    _database->exec("PRAGMA synchronous = NORMAL");
    _database->exec("PRAGMA foreign_keys = ON");
    _database->setBusyTimeout(5000);
    CreateTables();
}

void Store::LimitPageCache(int kibibytes)
{
    std::lock_guard lock(_mutex);
    _database->exec("PRAGMA cache_size = " + std::to_string(-kibibytes));
}

void Store::CreateTables()
{
    std::lock_guard lock(_mutex);
    SQLite::Transaction transaction(*_database);
    int version = _database->execAndGet("PRAGMA user_version").getInt();
    const int latest = int(std::size(Migrations));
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
