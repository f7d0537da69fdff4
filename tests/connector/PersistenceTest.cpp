#include "FakeServer.h"
#include "connector/FileOnlyPersistence.h"
#include "connector/FilePersistence.h"
#include "connector/MockFilePersistence.h"
#include "engine/core/Files.h"
#include "support/Testing.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/resource.h>

namespace {

struct Progress {
    QString name;
    int level = 0;
    void Members(JsonMembers& member)
    {
        member("name", name);
        member("level", level);
    }
};

const ConnectorSecrets Secrets = TestSecrets();

FilePersistence Store(const QString& folder)
{
    return FilePersistence(folder, Secrets.SharedKeyBytes(), Secrets.StoreIvBytes());
}

} // namespace

TEST(Stores, FilesAreEncryptedJsonThatEveryStoreReads)
{
    const QString folder = TemporaryFolder();
    {
        FilePersistence store = Store(folder);
        ASSERT_TRUE(store.Put("progress", Progress{"Ada", 7}));
        const auto kept = store.Get<Progress>("progress");
        EXPECT_EQ(kept, store.Get<Progress>("progress")); // the same object while it is in memory
    }
    // The file: the JSON with a byte-order mark, AES under the store IV, no gzip.
    const QByteArray file = *Files::Read(folder + "/progress");
    EXPECT_EQ(Encryption::Decrypt(file, Secrets.SharedKeyBytes(), Secrets.StoreIvBytes()),
              "\xEF\xBB\xBF" + QByteArray(R"({"name":"Ada","level":7})"));

    EXPECT_EQ(Store(folder + "/").Get<Progress>("progress")->level, 7); // a trailing "/" names the same folder
    FileOnlyPersistence fileOnly(folder, Secrets.SharedKeyBytes(), Secrets.StoreIvBytes());
    EXPECT_EQ(fileOnly.Get<Progress>("progress")->name, "Ada");
    EXPECT_EQ(fileOnly.GetRaw("progress"), R"({"name":"Ada","level":7})");
    ASSERT_TRUE(fileOnly.Put("other", Progress{"Bo", 2}));
    EXPECT_EQ(Store(folder).Get<Progress>("other")->name, "Bo");
}

TEST(Stores, MissingAndUnreadableEntriesReadAsAbsent)
{
    const QString folder = TemporaryFolder();
    FilePersistence store = Store(folder);
    const auto fallback = std::make_shared<Progress>(Progress{"default", 1});
    EXPECT_EQ(store.Get<Progress>("nothing", fallback), fallback);
    EXPECT_FALSE(store.Contains("nothing"));
    EXPECT_TRUE(QDir(folder).isEmpty());

    ASSERT_TRUE(Files::Write(folder + "/damaged", "not a cipher text at all"));
    FilePersistence otherKey(folder, QByteArray(32, '\x01'), Secrets.StoreIvBytes());
    ASSERT_TRUE(otherKey.Put("foreign", Progress{"x", 1}));
    CapturedLog log;
    EXPECT_EQ(store.Get<Progress>("damaged", fallback), fallback);
    EXPECT_EQ(store.Get<Progress>("foreign"), nullptr);
    EXPECT_EQ(store.GetRaw("damaged"), QString());
    EXPECT_TRUE(log.Contains("Cannot read damaged"));
    EXPECT_TRUE(QFile::exists(folder + "/damaged")); // kept, not deleted

    // A kept value of another class is a caller's mistake.
    MemoryPersistence memory;
    memory.Put("n", QString("text"));
    EXPECT_THROW(memory.Get<Progress>("n"), StoreError);
    EXPECT_THROW(memory.GetRaw("n"), StoreError);
}

TEST(Stores, RemoveAndKeysCoverEntriesOfEarlierRuns)
{
    const QString folder = TemporaryFolder();
    ASSERT_TRUE(Store(folder).Put("old", Progress{}));
    FilePersistence store = Store(folder);
    ASSERT_TRUE(store.Put("new", Progress{}));
    EXPECT_EQ(store.Keys(), (QStringList{"new", "old"}));
    EXPECT_TRUE(store.Contains("old"));
    EXPECT_FALSE(store.Remove("old")); // the file goes, but it was not in memory
    EXPECT_FALSE(QFile::exists(folder + "/old"));
    EXPECT_TRUE(store.Remove("new"));
    EXPECT_TRUE(store.Keys().isEmpty());
}

TEST(Stores, KeysWithPathCharactersStayInTheirFolder)
{
    const QString folder = TemporaryFolder();
    FilePersistence store = Store(folder + "/store");
    const QStringList keys{"cache_Room_../../escape", "a\\b", "100%", "line\nbreak", ".hidden", "plain_key-1"};
    for (const QString& key : keys)
        ASSERT_TRUE(store.Put(key, Progress{key, 1}));
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"store"});
    EXPECT_TRUE(QFile::exists(folder + "/store/plain_key-1"));
    QStringList sorted = keys;
    sorted.sort();
    QStringList listed = Store(folder + "/store").Keys();
    listed.sort();
    EXPECT_EQ(listed, sorted);
    EXPECT_EQ(Store(folder + "/store").Get<Progress>("cache_Room_../../escape")->name, "cache_Room_../../escape");
}

TEST(Stores, AFailedWriteKeepsTheOldFileAndSaysSo)
{
    const QString folder = TemporaryFolder();
    FilePersistence store = Store(folder);
    ASSERT_TRUE(store.Put("credentials", Progress{"first", 1}));

    // Files may grow no further than this from now on, so the next write fails as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{64, 64};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const Progress large{QString(500, 'x'), 2};
    EXPECT_FALSE(store.Put("credentials", large));
    EXPECT_THROW(store.PutWithException("credentials", std::make_shared<Progress>(large)), StoreError);
    EXPECT_EQ(store.Get<Progress>("credentials")->level, 2); // this run sees what it stored
    // Written at the frame's end, the failure is only logged.
    const CapturedLog log;
    store.PutSoon("credentials", Progress{QString(600, 'y'), 3});
    RunFrames();
    EXPECT_EQ(store.Get<Progress>("credentials")->level, 3);
    EXPECT_TRUE(log.Contains("credentials")) << log.Text().toStdString();

    EXPECT_EQ(Store(folder).Get<Progress>("credentials")->name, "first");
    EXPECT_EQ(Store(folder).Keys(), QStringList{"credentials"}); // no temporary file is left or listed
}

namespace {

/// A record that counts how often it is written out.
struct Counted {
    int level = 0;
    static inline int writes = 0;
    void Members(JsonMembers& member)
    {
        if (!member.IsReading())
            ++writes;
        member("level", level);
    }
};

} // namespace

TEST(Stores, ValuesPutSoonAreWrittenOnceAFrameWithTheirNewestStateAndReadBackAtOnce)
{
    const QString folder = TemporaryFolder();
    FilePersistence store = Store(folder);
    FileOnlyPersistence fileOnly(folder + "/only", Secrets.SharedKeyBytes(), Secrets.StoreIvBytes());
    const auto record = std::make_shared<Counted>();
    Counted::writes = 0;
    for (int level = 1; level <= 3; ++level) {
        record->level = level;
        store.PutSoon("record", record);
        fileOnly.PutSoon("record", Counted{level});
    }
    EXPECT_EQ(store.Get<Counted>("record"), record); // this run sees it at once
    EXPECT_FALSE(QFile::exists(folder + "/record"));
    EXPECT_EQ(Counted::writes, 0);
    RunFrames();
    EXPECT_EQ(Counted::writes, 2) << "one write a file, at the frame's end";
    EXPECT_EQ(Store(folder).Get<Counted>("record")->level, 3);

    // A store that reads its files each time sees the newest state of one still to be written, which the read
    // neither waits for nor writes.
    const auto onDisk = [&] {
        QFile file(folder + "/only/record");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = onDisk();
    ASSERT_FALSE(before.isEmpty());
    fileOnly.PutSoon("record", Counted{4});
    EXPECT_TRUE(fileOnly.Contains("record"));
    EXPECT_EQ(fileOnly.Get<Counted>("record")->level, 4);
    EXPECT_EQ(onDisk(), before) << "the read wrote the file first";
    RunFrames();
    EXPECT_EQ(FileOnlyPersistence(folder + "/only", Secrets.SharedKeyBytes(), Secrets.StoreIvBytes())
                  .Get<Counted>("record")
                  ->level,
              4);
    // Removed before the frame's end, it stays removed.
    store.PutSoon("gone", Counted{1});
    EXPECT_TRUE(store.Contains("gone"));
    store.Remove("gone");
    RunFrames();
    EXPECT_FALSE(QFile::exists(folder + "/gone"));
    EXPECT_FALSE(Store(folder).Contains("gone"));
}

TEST(Stores, MockRecordsItsCalls)
{
    TestUtils::MockFilePersistence mock;
    mock.PutReturn = false;
    EXPECT_EQ(mock.Get<Progress>("a"), nullptr);
    EXPECT_FALSE(mock.Put("b", Progress{"n", 3}));
    EXPECT_TRUE(mock.Remove("c"));
    EXPECT_EQ(mock.GetParams.first().first, "a");
    EXPECT_EQ(mock.PutParams.first().second, R"({"name":"n","level":3})");
    EXPECT_EQ(mock.RemoveParams, QStringList{"c"});
    EXPECT_THROW(mock.Keys(), StoreError);
}
