#include "server/EmbeddedServer.h"

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "support/Testing.h"

#include <QFile>

#include <httplib.h>

#include <condition_variable>
#include <future>
#include <mutex>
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

} // namespace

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
