#pragma once

#include "server/PreparedStatements.h"

#include <QByteArray>
#include <QString>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

/// The server's SQLite database: WAL, every value bound, and one thread of its own that runs every transaction that
/// may write, in turn. A call runs in one transaction, so it changes everything it meant to or nothing. Callers wait
/// for their turn in a queue rather than on a lock, so that the database never waits for a caller to be woken. Reads
/// run beside it on connections of their own, and a thread of its own copies the log into the database, so that the
/// writer seldom waits for the disk to sync.
class Store {
public:
    /// Who may open the database while this store has it open.
    enum class Sharing {
        /// Other processes too: the connections share their index of the log through a file beside the database.
        OtherProcesses,
        /// This process alone, which holds the database locked until the store closes: the index of the log lives
        /// in memory, so no file of it is made or grown. A disk that fills up then refuses a write with
        /// SQLITE_FULL, where a file mapped into memory would have stopped the process with a bus error.
        ThisProcess,
    };

    /// Opens or creates the database at `path` and brings its tables up to date.
    explicit Store(const QString& path, Sharing sharing = Sharing::OtherProcesses);
    /// Runs what is queued, then closes the database.
    ~Store();

    /// Keeps at most this much of the database's pages in memory, on each connection; SQLite's own bound is about
    /// two megabytes.
    void LimitPageCache(int kibibytes);

    /// Runs `work` in a transaction that only reads, on the calling thread and a connection of its own, beside the
    /// writer and other reads: it sees what was committed when it began. A write in it throws SQLite::Exception
    /// (SQLITE_READONLY) and is undone.
    template <class Work>
    auto Read(Work&& work)
    {
        const Reader reader(*this);
        SQLite::Transaction transaction(*reader.connection->database);
        if constexpr (std::is_void_v<decltype(work(*reader.connection->database))>) {
            work(*reader.connection->database);
            transaction.commit();
        } else {
            auto result = work(*reader.connection->database);
            transaction.commit();
            return result;
        }
    }

    /// Runs `work` in a transaction on the database's thread and returns what it returns; commits when it returns,
    /// rolls back and throws what it threw when it throws. Calls that queue up while one runs share the next
    /// commit, each within a savepoint of its own, and return once that commit is made.
    template <class Work>
    auto Transact(Work&& work)
    {
        using Result = decltype(work(*_database));
        if (std::this_thread::get_id() == _thread.get_id()) {
            SQLite::Transaction transaction(*_database);
            if constexpr (std::is_void_v<Result>) {
                work(*_database);
                transaction.commit();
            } else {
                auto result = work(*_database);
                transaction.commit();
                return result;
            }
        }
        std::conditional_t<std::is_void_v<Result>, bool, std::optional<Result>> value{};
        Call call;
        call.work = [&] {
            if constexpr (std::is_void_v<Result>)
                work(*_database), value = true;
            else
                value.emplace(work(*_database));
        };
        Queue(call);
        if constexpr (!std::is_void_v<Result>)
            return std::move(*value);
    }

private:
    /// A transaction's work waiting on the database's thread, and how it went.
    struct Call {
        std::function<void()> work;
        std::exception_ptr error;
        std::promise<void> done;
    };

    struct Connection {
        std::unique_ptr<SQLite::Database> database;
        std::unique_ptr<PreparedStatements> statements;
    };
    /// A reading connection lent to the calling thread, with its statements, for one transaction.
    struct Reader {
        explicit Reader(Store& store);
        ~Reader();
        Store& store;
        std::unique_ptr<Connection> connection;
        std::optional<PreparedStatements::Scope> scope;
    };

    /// The log's length in pages past which it is copied into the database, and past which the writer copies the
    /// rest so that it starts over.
    static constexpr int CheckpointPages = 1000;
    static constexpr int RestartPages = 4096;
    /// The log's length in pages past which the writer itself starts it over before it goes on.
    static constexpr int LongestPages = 3 * RestartPages;

    /// Runs `job` on the database's thread, at once when called there; returns once it is queued.
    void Execute(std::function<void()> job);
    /// Queues `call` for the next shared commit and waits for it; throws what its work or the commit threw.
    void Queue(Call& call);
    /// Runs the calls in one transaction, each within a savepoint, commits, and tells each how it went.
    void RunTogether(std::vector<Call*>& calls);
    void Serve();
    void CreateTables();
    std::unique_ptr<SQLite::Database> Open(int flags) const;
    /// Copies the log into the database whenever it has grown long, until the store closes.
    void CheckpointWhenDue();

    std::string _path;
    Sharing _sharing;
    std::unique_ptr<SQLite::Database> _database;
    std::mutex _mutex;
    std::condition_variable _queued;
    /// A job is either work of its own, or null for the next of `_calls`.
    std::deque<std::function<void()>> _jobs;
    std::deque<Call*> _calls;
    bool _closing = false;
    std::thread _thread;

    std::condition_variable _logGrew;
    bool _logLong = false;
    bool _finishing = false;
    std::thread _checkpoints;
    /// One checkpoint at a time: SQLite refuses a second at once rather than waiting for the first.
    std::mutex _checkpointing;

    std::mutex _readersMutex;
    std::vector<std::unique_ptr<Connection>> _readers;
    int _cacheKibibytes = 0;
};

/// A prepared statement with its values bound in order: `Query(db, "SELECT a FROM t WHERE b = ?", b)`.
class Query {
public:
    template <class... Values>
    Query(SQLite::Database& database, const char* sql, const Values&... values)
        : _kept(PreparedStatements::Borrow(database, sql)),
          _own(_kept ? nullptr : std::make_unique<SQLite::Statement>(database, sql)),
          _statement(_kept ? *_kept->statement : *_own)
    {
        int index = 1;
        (Bind(index++, values), ...);
    }
    ~Query()
    {
        if (_kept)
            PreparedStatements::Return(*_kept);
    }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    /// The next row; false past the last.
    bool Next() { return _statement.executeStep(); }
    /// Runs a statement that returns no rows; the number of rows it changed.
    int Run() { return _statement.exec(); }

    qint64 Integer(int column) { return _statement.getColumn(column).getInt64(); }
    double Real(int column) { return _statement.getColumn(column).getDouble(); }
    /// Null stays null.
    QString Text(int column);
    QByteArray Blob(int column);
    bool IsNull(int column) { return _statement.getColumn(column).isNull(); }

private:
    void Bind(int index, qint64 value) { _statement.bind(index, static_cast<int64_t>(value)); }
    void Bind(int index, int value) { _statement.bind(index, value); }
    void Bind(int index, bool value) { _statement.bind(index, value ? 1 : 0); }
    void Bind(int index, double value) { _statement.bind(index, value); }
    void Bind(int index, const QString& value);
    void Bind(int index, const QByteArray& value);
    void Bind(int index, const char* value) { Bind(index, QString(value)); }
    void Bind(int index, std::nullptr_t) { _statement.bind(index); }

    PreparedStatements::Kept* _kept;
    std::unique_ptr<SQLite::Statement> _own;
    SQLite::Statement& _statement;
};

/// The id of the last row inserted.
qint64 LastInsertId(SQLite::Database& database);
