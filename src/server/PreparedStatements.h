#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

/// The statements that the store's thread, and each of its readers' connections, keeps prepared, by their text:
/// preparing one costs more than running most of them, and every transaction holds up the next. A query on that
/// thread borrows one and hands it back reset; a query elsewhere, or one whose statement is already borrowed,
/// prepares its own.
class PreparedStatements {
public:
    struct Kept {
        std::string sql;
        std::unique_ptr<SQLite::Statement> statement;
        bool borrowed = false;
    };

    explicit PreparedStatements(SQLite::Database& database) : _database(database) {}
    ~PreparedStatements();

    /// Makes these the statements that queries on the calling thread borrow, until they are destroyed.
    void UseOnThisThread() { _current = this; }

    /// Makes a reader's statements the calling thread's while it lives, then puts back those it found.
    class Scope {
    public:
        explicit Scope(PreparedStatements& statements) : _previous(std::exchange(_current, &statements)) {}
        ~Scope() { _current = _previous; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        PreparedStatements* _previous;
    };

    /// The calling thread's statement of `sql` on `database`, marked borrowed; null when there is none to lend.
    static Kept* Borrow(SQLite::Database& database, const char* sql);
    static void Return(Kept& kept);

private:
    /// Far more than the server's queries; a bound all the same.
    static constexpr size_t MostKept = 1000;

    SQLite::Database& _database;
    std::unordered_map<const char*, Kept> _kept;
    static thread_local PreparedStatements* _current;
};
