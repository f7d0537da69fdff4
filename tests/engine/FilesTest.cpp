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
