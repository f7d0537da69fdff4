#include "server/EmbeddedServer.h"

#include "engine/core/Faults.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "support/Testing.h"

#include <QDir>
#include <QFile>

#include <httplib.h>

#include <condition_variable>
#include <dlfcn.h>
#include <future>
#include <mutex>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

/// Syncs of a client configuration wait while held; every other sync, such as the database's, goes through at once.
std::mutex syncLock;
std::condition_variable syncReleased;
bool holdingSyncs = false;

/// Whether the file is a client configuration on its way to the disk.
bool IsClientConfig(int fd)
{
    char head[4096];
    const ssize_t size = pread(fd, head, sizeof head, 0);
    const std::string_view text(head, size > 0 ? size_t(size) : 0);
    return text.find("\"sharedKey\"") != std::string_view::npos && text.find("\"pushUrl\"") != std::string_view::npos;
}

void HoldSyncs(bool hold)
{
    {
        std::lock_guard lock(syncLock);
        holdingSyncs = hold;
    }
    syncReleased.notify_all();
}

/// Openings of a server's database wait while held (for a minute at most); any other file opens at once.
std::mutex openLock;
std::condition_variable openReleased;
bool holdingOpens = false;

void HoldOpens(bool hold)
{
    {
        std::lock_guard lock(openLock);
        holdingOpens = hold;
    }
    openReleased.notify_all();
}

} // namespace

// Stands in for the library's, which every database of the test program is opened through.
extern "C" int sqlite3_open_v2(const char* path, sqlite3** database, int flags, const char* vfs)
{
    if (std::string_view(path).ends_with("server.sqlite")) {
        std::unique_lock lock(openLock);
        openReleased.wait_for(lock, std::chrono::minutes(1), [] { return !holdingOpens; });
    }
    using Open = int (*)(const char*, sqlite3**, int, const char*);
    static const auto open = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "sqlite3_open_v2"));
    return open(path, database, flags, vfs);
}

// Stands in for the system's, which every sync of the test program reaches through it.
extern "C" int fdatasync(int fd)
{
    if (IsClientConfig(fd)) {
        std::unique_lock lock(syncLock);
        syncReleased.wait(lock, [] { return !holdingSyncs; });
    }
    return static_cast<int>(syscall(SYS_fdatasync, fd));
}

TEST(EmbeddedServer, StartsAndAnswersWhileItsClientFileWaitsForTheDisk)
{
    const QString folder = TemporaryFolder();
    HoldSyncs(true);
    auto starting = std::async(std::launch::async, [&] { return std::make_unique<EmbeddedServer>(folder); });
    // Generous: it waits for nothing but the database's opening.
    const bool started = starting.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    std::unique_ptr<EmbeddedServer> server;
    if (started) {
        server = starting.get();
        httplib::Client http("127.0.0.1", server->Port());
        EXPECT_TRUE(http.Get("/")) << "the server answers before its client file is on the disk";
        EXPECT_FALSE(QFile::exists(folder + "/client.json"));
    }
    HoldSyncs(false);
    ASSERT_TRUE(started) << "the start waited for the client file's sync";
    // Whoever asks for the file finds it whole.
    const auto config = TryFromJson<ClientConfig>(Files::Read(server->ClientConfigPath()).value_or(QByteArray()));
    ASSERT_TRUE(config);
    EXPECT_EQ(config->url, Format("http://127.0.0.1:{0}/api/", server->Port()));
}

TEST(EmbeddedServer, OpensItsDatabaseOnItsOwnThreadAndGivesItsAddressOnceItServes)
{
    const QString folder = TemporaryFolder();
    HoldOpens(true);
    auto starting = std::async(std::launch::async, [&] { return std::make_unique<EmbeddedServer>(folder); });
    // Generous: it waits for nothing at all.
    const bool started = starting.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    std::future<int> port;
    if (started)
        port = std::async(std::launch::async, [server = starting.get()] { return server->Port(); });
    const bool portBeforeOpen = started && port.wait_for(std::chrono::milliseconds(200)) == std::future_status::ready;
    HoldOpens(false);
    ASSERT_TRUE(started) << "the start waited for the database";
    EXPECT_FALSE(portBeforeOpen) << "the address came before the database was open";
    EXPECT_GT(port.get(), 0);
}

TEST(EmbeddedServer, ADatabaseThatCannotBeOpenedStopsItWithAMessageWhenItIsAskedForItsAddress)
{
    const QString folder = TemporaryFolder();
    ASSERT_TRUE(QDir().mkpath(folder + "/server.sqlite")); // a folder where the file should be
    const EmbeddedServer server(folder);
    try {
        server.Config();
        ADD_FAILURE() << "it answered without a database";
    } catch (const Exception& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith("The built-in game server cannot start on " + folder))
            << error.what();
    }
    EXPECT_THROW(server.Port(), Exception);
}
