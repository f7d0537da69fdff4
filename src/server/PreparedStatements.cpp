/*
 * Lends prepared statements from a per-thread cache: Borrow finds or prepares one and marks it,
 * and Return resets it for the next query.
 */
#include "server/PreparedStatements.h"

thread_local PreparedStatements* PreparedStatements::_current = nullptr;

PreparedStatements::~PreparedStatements()
{
    if (_current == this)
        _current = nullptr;
}

PreparedStatements::Kept* PreparedStatements::Borrow(SQLite::Database& database, const char* sql)
{
    PreparedStatements* kept = _current;
    if (!kept || &kept->_database != &database)
        return nullptr;
    // Looked up by address, not by words, so equal texts at two addresses are kept twice.
    auto found = kept->_kept.find(sql);
    // A text made at run time may come again at the same address with other words.
    if (found != kept->_kept.end() && found->second.sql != sql) {
        if (found->second.borrowed)
            return nullptr;
        kept->_kept.erase(found);
        found = kept->_kept.end();
    }
    if (found == kept->_kept.end()) {
        // Borrowed statements stay even at the bound, as their borrowers still hold pointers into
        // the map.
        if (kept->_kept.size() >= MostKept)
            std::erase_if(kept->_kept, [](const auto& entry) { return !entry.second.borrowed; });
        auto statement = std::make_unique<SQLite::Statement>(database, sql);
        found = kept->_kept.emplace(sql, Kept{sql, std::move(statement)}).first;
    }
    if (found->second.borrowed)
        return nullptr;
    found->second.borrowed = true;
    return &found->second;
}

void PreparedStatements::Return(Kept& kept)
{
    // Unlike reset, tryReset does not throw when the last step failed, so the statement still
    // becomes free to lend.
    kept.statement->tryReset();
    kept.statement->clearBindings();
    kept.borrowed = false;
}
