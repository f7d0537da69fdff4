#pragma once

#include <QByteArray>
#include <QString>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <functional>
#include <memory>
#include <mutex>

/// The server's SQLite database: WAL, one writer at a time, every value bound. A call runs in one transaction, so
/// it changes everything it meant to or nothing.
class Store {
public:
    /// Opens or creates the database at `path` and brings its tables up to date.
    explicit Store(const QString& path);

    /// Keeps at most this much of the database's pages in memory; SQLite's own bound is about two megabytes.
    void LimitPageCache(int kibibytes);

    /// Runs `work` in a transaction under the store's lock; commits when it returns, rolls back when it throws.
    template <class Work>
    auto Transact(Work&& work)
    {
        std::lock_guard lock(_mutex);
        SQLite::Transaction transaction(*_database);
        if constexpr (std::is_void_v<decltype(work(*_database))>) {
            work(*_database);
            transaction.commit();
        } else {
            auto result = work(*_database);
            transaction.commit();
            return result;
        }
    }

private:
    void CreateTables();

    std::mutex _mutex;
    std::unique_ptr<SQLite::Database> _database;
};

/// A prepared statement with its values bound in order: `Query(db, "SELECT a FROM t WHERE b = ?", b)`.
class Query {
public:
    template <class... Values>
    Query(SQLite::Database& database, const char* sql, const Values&... values) : _statement(database, sql)
    {
        int index = 1;
        (Bind(index++, values), ...);
    }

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

    SQLite::Statement _statement;
};

/// The id of the last row inserted.
qint64 LastInsertId(SQLite::Database& database);
