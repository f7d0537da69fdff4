/*
 * Exercises Store through Transact and Read on an SQLite file: concurrent transactions and their
 * outcomes, what a read sees and may do, the size of the write-ahead log under load, and the index
 * file beside the database. Each test first creates its table in a transaction, then writes
 * through Transact and checks the contents with Count, which goes through Read. The paths with
 * "-wal" and "-shm" appended are SQLite's own side files, and the tests look at them directly on
 * disk.
 */
#include "server/Store.h"
#include "support/Testing.h"

#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Gives the first column of the first row, or -1 when the query yields no row, a value that no
// COUNT can return.
qint64 Count(Store& store, const char* sql)
{
    return store.Read([&](SQLite::Database& db) {
        Query query(db, sql);
        return query.Next() ? query.Integer(0) : -1;
    });
}

} // namespace

TEST(Store, CallsThatShareACommitKeepTheirOwnOutcome)
{
    Store store(QDir(TemporaryFolder()).filePath("server.sqlite"));
    store.Transact([](SQLite::Database& db) { db.exec("CREATE TABLE t (caller INTEGER NOT NULL)"); });

    // Many callers at once, so that they queue up behind each other; every third one throws after its write.
    constexpr int Callers = 24;
    constexpr int Rounds = 40;
    std::atomic<int> thrown = 0;
    std::vector<std::thread> callers;
    // Each thread copies its own caller, because the loop variable moves on while the threads run.
    // The rest is captured by reference and outlives them, since they are joined below.
    for (int caller = 0; caller < Callers; ++caller)
        callers.emplace_back([&, caller] {
            for (int round = 0; round < Rounds; ++round)
                try {
                    const int written = store.Transact([&](SQLite::Database& db) {
                        Query(db, "INSERT INTO t (caller) VALUES (?)", caller).Run();
                        // The throw comes after the insert, so there is a row to undo. Callers 0,
                        // 3, up to 21 throw: 8 of the 24.
                        if (caller % 3 == 0)
                            throw std::runtime_error("refused");
                        // The caller's number travels back through Transact, so a result handed to
                        // the wrong thread would show in the comparison below.
                        return caller;
                    });
                    EXPECT_EQ(written, caller);
                } catch (const std::runtime_error&) {
                    ++thrown;
                }
        });
    for (std::thread& thread : callers)
        thread.join();

    // What a call that threw wrote is gone, and nothing else with it.
    EXPECT_EQ(thrown, Callers / 3 * Rounds);
    // 8 callers throw in all 40 rounds, which makes 320 exceptions; the other 16 leave 16 * 40 =
    // 640 rows.
    EXPECT_EQ(Count(store, "SELECT COUNT(*) FROM t"), (Callers - Callers / 3) * Rounds);
    // The total alone could still match if a refused row stayed and a good one was lost, so the
    // refused callers' rows are counted too.
    EXPECT_EQ(Count(store, "SELECT COUNT(*) FROM t WHERE caller % 3 = 0"), 0);
}

TEST(Store, AReadSeesWhatWasCommittedAndMayNotWrite)
{
    Store store(QDir(TemporaryFolder()).filePath("server.sqlite"));
    store.Transact([](SQLite::Database& db) { db.exec("CREATE TABLE t (n INTEGER NOT NULL)"); });
    store.Transact([](SQLite::Database& db) { Query(db, "INSERT INTO t (n) VALUES (1)").Run(); });
    EXPECT_EQ(Count(store, "SELECT SUM(n) FROM t"), 1);
    try {
        // The insert has to fail inside Read with SQLite's read-only error. Returning normally
        // reaches ADD_FAILURE, and another error code fails the comparison in the handler.
        store.Read([](SQLite::Database& db) { Query(db, "INSERT INTO t (n) VALUES (2)").Run(); });
        ADD_FAILURE() << "a read wrote";
    } catch (const SQLite::Exception& error) {
        EXPECT_EQ(error.getErrorCode(), SQLITE_READONLY);
    }
    // A refused write must leave the store usable. The sum is then 1 + 3 = 4; had the 2 got in, it
    // would be 6.
    store.Transact([](SQLite::Database& db) { Query(db, "INSERT INTO t (n) VALUES (3)").Run(); });
    EXPECT_EQ(Count(store, "SELECT SUM(n) FROM t"), 4);
}

TEST(Store, TheLogStartsOverWhileWritesKeepComing)
{
    const QString path = QDir(TemporaryFolder()).filePath("server.sqlite");
    Store store(path);
    store.Transact([](SQLite::Database& db) { db.exec("CREATE TABLE t (id INTEGER PRIMARY KEY, data BLOB)"); });

    // About 200 MB go through the log with no pause between writes, and reads run beside them all the while.
    const QByteArray blob(16 * 1024, 'x');
    std::atomic<bool> writing = true;
    std::atomic<qint64> largest = 0;
    std::vector<std::thread> threads;
    for (int reader = 0; reader < 2; ++reader)
        threads.emplace_back([&] {
            while (writing)
                Count(store, "SELECT MAX(id) FROM t");
        });
    std::vector<std::thread> writers;
    // 4 writers * 3000 rows * 16 KiB comes to 187.5 MiB of blobs.
    for (int writer = 0; writer < 4; ++writer)
        writers.emplace_back([&] {
            for (int row = 0; row < 3000; ++row) {
                store.Transact([&](SQLite::Database& db) {
                    Query(db, "INSERT INTO t (data) VALUES (?)", blob).Run();
                    // Keeps the table small while the log goes on receiving pages: with a highest
                    // id of 500, the ids below 400 go and 101 rows stay.
                    Query(db, "DELETE FROM t WHERE id < (SELECT MAX(id) FROM t) - 100").Run();
                });
                const qint64 size = QFileInfo(path + "-wal").size();
                qint64 seen = largest;
                // Raises the shared maximum without a lock. A failed exchange reloads seen, so the
                // loop ends once this size is stored or another thread has stored one at least as
                // large.
                while (size > seen && !largest.compare_exchange_weak(seen, size)) {
                }
            }
        });
    for (std::thread& thread : writers)
        thread.join();
    // Cleared only after the writers are done, so that reads run beside every write. The readers
    // loop until then, so joining them first would never return.
    writing = false;
    for (std::thread& thread : threads)
        thread.join();
    // 64 MiB is about a third of what was written, so a log that only grew would exceed it.
    EXPECT_LT(largest, 64 << 20);
}

TEST(Store, OneOfThisProcessAloneNeitherMakesNorReadsAnIndexFileAndReadsBesideItsWriter)
{
    const QString path = QDir(TemporaryFolder()).filePath("server.sqlite");
    {
        // The scope closes this store before the index file is put in place by hand.
        Store store(path);
        store.Transact([](SQLite::Database& db) { db.exec("CREATE TABLE t (n INTEGER NOT NULL)"); });
    }
    // An index that a killed process left, damaged: read, it would mislead; mapped on a full disk, a bus error.
    QFile left(path + "-shm");
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write(QByteArray(32768, '\x5a'));
    left.close();
    {
        Store store(path, Store::Sharing::ThisProcess);
        store.Transact([](SQLite::Database& db) { Query(db, "INSERT INTO t (n) VALUES (1)").Run(); });
        EXPECT_EQ(Count(store, "SELECT COUNT(*) FROM t"), 1);
        store.Transact([](SQLite::Database& db) { Query(db, "INSERT INTO t (n) VALUES (2)").Run(); });
        EXPECT_EQ(Count(store, "SELECT SUM(n) FROM t"), 3);
    }
    // Size and contents must both be as planted, after two writes and two reads by a store that
    // was open throughout.
    EXPECT_EQ(QFileInfo(path + "-shm").size(), 32768);
    ASSERT_TRUE(left.open(QIODevice::ReadOnly));
    EXPECT_EQ(left.readAll(), QByteArray(32768, '\x5a')) << "the index file was used";
    QFile::remove(path + "-shm");
    // The temporary Store lives until the whole expression ends, so it is still open while Count
    // reads. It finds both rows with no index file to start from.
    EXPECT_EQ(Count(*std::make_unique<Store>(path, Store::Sharing::ThisProcess), "SELECT COUNT(*) FROM t"), 2);
    EXPECT_FALSE(QFile::exists(path + "-shm"));
}
