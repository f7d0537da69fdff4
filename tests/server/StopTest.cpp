#include "connector/wire/records/commerce/Purchase2Response.h"
#include "server/HttpFront.h"
#include "server/TestClient.h"
#include "support/ServerProcess.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <chrono>
#include <thread>

namespace {

using Steady = std::chrono::steady_clock;

} // namespace

TEST(ServerStop, SigtermWithAGameConnectedEndsTheServerAtOnceAndKeepsWhatItAcknowledged)
{
    ClockOnTheSystemsTime();
    const QString folder = TemporaryFolder();
    // Secrets and a player made here first; this copy of the server only ever reads the database after.
    GameServer local(folder);
    TestClient player = NewPlayer(local, "p");

    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QCoreApplication::applicationDirPath() + "/lettaro-server", {"--data", folder});
    ASSERT_TRUE(process.waitForStarted());
    const int port = PortOnceServing(folder);
    ASSERT_GT(port, 0);

    // The game's side: a push poll held open and the requests' connection kept alive, both idle.
    player.port = port;
    player.Ask<SessionUser>("user/registerPushId", R"({"user":{"firebaseToken":"stop-push"}})");
    player.Ask<Purchase2Response>("commerce/purchase2",
                                  R"({"product":{"name":"product_gems_1"},"numberOfProducts":42})");
    std::optional<httplib::Result> polled;
    std::thread poll([&] {
        httplib::Client http("127.0.0.1", port);
        http.set_read_timeout(HttpFront::PollSeconds + 10);
        polled = http.Post("/push/poll", {{"push-token", "stop-push"}}, "", "text/plain");
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    const auto sent = Steady::now();
    process.terminate();
    const bool ended = process.waitForFinished(10'000);
    const double seconds = std::chrono::duration<double>(Steady::now() - sent).count();
    poll.join();
    if (!ended)
        process.kill();
    ASSERT_TRUE(ended);
    EXPECT_LT(seconds, 2.0);
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    // The waiting poll was answered, not cut off.
    ASSERT_TRUE(polled && *polled);
    EXPECT_EQ((*polled)->status, 200);

    TestClient again(local, "p");
    const auto found = again.Ask<IdentifyResponse>("user/identify", R"({"walletCurrencies":[10]})").users;
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].wallets.value(0).amount, 42);
    EXPECT_EQ(
        local.Data().Transact([](SQLite::Database& db) { return db.execAndGet("PRAGMA integrity_check").getString(); }),
        "ok");
}
