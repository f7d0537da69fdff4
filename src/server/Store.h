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
#include <thread>

/// The server's SQLite database: WAL, every value bound, and one thread of its own that runs every transaction in
/// turn. A call runs in one transaction, so it changes everything it meant to or nothing. Callers wait for their
/// turn in a queue rather than on a lock, so that the database never waits for a caller to be woken.
class Store {
public:
    /// Opens or creates the database at `path` and brings its tables up to date.
    explicit Store(const QString& path);
    /// Runs what is queued, then closes the database.
    ~Store();

    /// Keeps at most this much of the database's pages in memory; SQLite's own bound is about two megabytes.
    void LimitPageCache(int kibibytes);

    /// Runs `work` in a transaction on the database's thread and returns what it returns; commits when it returns,
    /// rolls back and throws what it threw when it throws.
    template <class Work>
    auto Transact(Work&& work)
    {
        using Result = decltype(work(*_database));
        std::packaged_task<Result()> task([&]() -> Result {
            SQLite::Transaction transaction(*_database);
            if constexpr (std::is_void_v<Result>) {
                work(*_database);
                transaction.commit();
            } else {
                auto result = work(*_database);
                transaction.commit();
                return result;
            }
        });
        std::future<Result> done = task.get_future();
        Execute([&task] { task(); });
        return done.get();
    }

private:
    /// Runs `job` on the database's thread, at once when called there; returns once it is queued.
    void Execute(std::function<void()> job);
    void Serve();
    void CreateTables();

    std::unique_ptr<SQLite::Database> _database;
    std::mutex _mutex;
    std::condition_variable _queued;
    std::deque<std::function<void()>> _jobs;
    bool _closing = false;
    std::thread _thread;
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
