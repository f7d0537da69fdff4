#include "engine/core/Files.h"
#include "support/Testing.h"

#include <QFile>

#include <atomic>
#include <latch>
#include <thread>

TEST(Files, ARemovalBehindAWriteOnItsWayLeavesTheMainThreadAtOnceAndLandsAfterIt)
{
    // The writer holds a write of another file until a second thread lets it go, long after: the removal does not
    // wait for it, reads see the file gone at once, and the disk has both changes once the writes settle.
    const QString folder = TemporaryFolder();
    const QString removed = folder + "/removed.txt";
    const QString written = folder + "/written.txt";
    ASSERT_TRUE(Files::Write(removed, "old"));
    std::latch go(1);
    std::atomic<bool> letGo = false;
    Files::WriteSoon(
        written, [] { return QByteArray("new"); },
        [&](const QByteArray& bytes) {
            go.wait();
            return bytes;
        });
    Files::WriteWaiting();
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        letGo = true;
        go.count_down();
    });

    EXPECT_TRUE(Files::Remove(removed));
    EXPECT_FALSE(letGo) << "the removal waited for the write ahead of it";
    EXPECT_FALSE(Files::Exists(removed));
    EXPECT_FALSE(Files::Remove(removed)) << "nothing is left to remove";
    Files::Settle();
    release.join();
    EXPECT_FALSE(QFile::exists(removed));
    EXPECT_EQ(Files::Read(written), QByteArray("new"));
}

TEST(Files, AReadOfAFileWhoseWriteOrRemovalIsQueuedSeesItsNewestStateWithoutWaitingForTheWriter)
{
    // The writer is held by a write of another file until a second thread lets it go, long after; meanwhile each
    // file's answers come from memory, as the file will be: sealed as its write seals it, or opened with the seal's
    // inverse, and gone once its removal is asked for.
    const QString folder = TemporaryFolder();
    const QString handed = folder + "/handed.txt"; // its write waits behind the held one
    const QString soon = folder + "/soon.txt";     // its write waits for the frame's end
    const QString removed = folder + "/removed.txt";
    for (const QString& path : {handed, soon, removed})
        ASSERT_TRUE(Files::Write(path, "old"));
    const auto seal = [](const QByteArray& bytes) -> QByteArray { return "sealed " + bytes; };
    const auto open = [](const QByteArray& bytes) -> QByteArray {
        return bytes.startsWith("sealed ") ? bytes.mid(7) : QByteArray("unsealed ") + bytes;
    };
    std::latch go(1);
    std::atomic<bool> letGo = false;
    Files::WriteSoon(
        folder + "/held.txt", [] { return QByteArray("held"); },
        [&](const QByteArray& bytes) {
            go.wait();
            return bytes;
        });
    Files::WriteSoon(handed, [] { return QByteArray("new"); }, seal);
    Files::WriteWaiting();
    Files::WriteSoon(soon, [] { return QByteArray("newer"); }, seal);
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        letGo = true;
        go.count_down();
    });

    EXPECT_EQ(Files::Read(handed), QByteArray("sealed new"));
    EXPECT_EQ(Files::Read(handed, open), QByteArray("new"));
    EXPECT_EQ(Files::Read(soon), QByteArray("sealed newer"));
    EXPECT_EQ(Files::Read(soon, open), QByteArray("newer"));
    EXPECT_TRUE(Files::Exists(soon));
    EXPECT_TRUE(Files::Remove(removed));
    EXPECT_FALSE(Files::Exists(removed));
    EXPECT_EQ(Files::Read(removed), std::nullopt);
    EXPECT_FALSE(letGo) << "a read waited for the writer";

    Files::Settle();
    release.join();
    EXPECT_EQ(Files::Read(handed, open), QByteArray("new"));
    EXPECT_EQ(Files::Read(soon, open), QByteArray("newer"));
    EXPECT_FALSE(QFile::exists(removed));
}

TEST(Files, ARemovalOfAFileWhoseWriteWaitsForTheFrameEndLeavesItRemoved)
{
    const QString folder = TemporaryFolder();
    const QString path = folder + "/record.txt";
    Files::WriteSoon(path, [] { return QByteArray("new"); });
    EXPECT_TRUE(Files::Remove(path)) << "the write to come made it there";
    EXPECT_FALSE(Files::Exists(path));
    Files::Settle();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(Files::Remove(path));
}
