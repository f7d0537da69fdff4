#include "connector/wire/records/commerce/Purchase2Response.h"
#include "server/HttpFront.h"
#include "server/Reply.h"
#include "server/TestClient.h"
#include "support/ServerProcess.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using Steady = std::chrono::steady_clock;

/// The standalone server started on `folder`; its port once it serves, or 0.
int StartServer(QProcess& process, const QString& folder)
{
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QCoreApplication::applicationDirPath() + "/lettaro-server", {"--data", folder});
    return process.waitForStarted() ? PortOnceServing(folder) : 0;
}

} // namespace

TEST(ServerStop, SigtermWithAGameConnectedEndsTheServerAtOnceAndKeepsWhatItAcknowledged)
{
    ClockOnTheSystemsTime();
    const QString folder = TemporaryFolder();
    // Secrets and a player made here first; this copy of the server only ever reads the database after.
    GameServer local(folder);
    TestClient player = NewPlayer(local, "p");

    QProcess process;
    const int port = StartServer(process, folder);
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

TEST(ServerStop, SlowRequestsInFlightAndWorkQueuedBehindThemDoNotHoldTheStopPastItsDeadline)
{
    GameServer server(TemporaryFolder());
    TestClient player = NewPlayer(server, "p");
    // Work far slower than any request should be, such as a login over an account's every credential.
    std::atomic<int> slow = 0;
    server.Route(
        "test/slow",
        [&](Call&) {
            ++slow;
            std::this_thread::sleep_for(std::chrono::seconds(4));
            return Reply::Text("{}");
        },
        false);
    std::optional<double> ranFor;
    std::vector<std::thread> senders;
    {
        HttpFront front(server, {.threads = 2});
        player.port = front.Port();
        std::optional<Steady::time_point> stopped;
        std::thread serving([&] {
            front.Run();
            ranFor = std::chrono::duration<double>(Steady::now() - *stopped).count();
        });
        // A slow request in flight, and ten queued behind it.
        for (int index = 0; index < 11; ++index) {
            senders.emplace_back([player, index]() mutable {
                try {
                    player.Send(index == 0 ? "test/slow" : "friends/listFriends");
                } catch (const std::exception&) {
                }
            });
            while (slow < 1)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        stopped = Steady::now();
        front.Stop();
        serving.join();
        ASSERT_TRUE(ranFor);
        EXPECT_LT(*ranFor, 2.0);
        // The slow work is waited for as the front goes, not before it stops.
    }
    for (std::thread& sender : senders)
        sender.join();

    // The same server serves again, and its database is sound.
    HttpFront again(server, {});
    player.port = again.Port();
    std::thread serving([&] { again.Run(); });
    EXPECT_TRUE(player.Send("friends/listFriends").has_value());
    again.Stop();
    serving.join();
    EXPECT_EQ(server.Data().Transact(
                  [](SQLite::Database& db) { return db.execAndGet("PRAGMA integrity_check").getString(); }),
              "ok");
}

TEST(ServerStop, SigtermWithHeavyLoginsInFlightEndsTheServerWithinTwoSeconds)
{
    ClockOnTheSystemsTime();
    const QString folder = TemporaryFolder();
    GameServer local(folder);
    TestClient player(local, "p");
    player.Ask<IdentifyResponse>("user/identify");
    const auto guest =
        player.Ask<SessionUser>("user/autoRegister", R"({"user":{"deviceId":"p"},"acceptedTerms":true})");
    // An account with thousands of credentials, each of which a wrong password is checked against.
    local.Data().Transact([&](SQLite::Database& db) {
        Query(db,
              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8000) "
              "INSERT INTO credentials (userId, deviceId, hash) SELECT c.userId, 'copy' || n.i, c.hash "
              "FROM credentials c, n WHERE c.userId = ?",
              guest.userId)
            .Run();
    });

    QProcess process;
    const int port = StartServer(process, folder);
    ASSERT_GT(port, 0);
    std::vector<std::thread> logins;
    for (int index = 0; index < 4; ++index)
        logins.emplace_back([&, index] {
            TestClient attacker(local, QString("a%1").arg(index));
            attacker.port = port;
            try {
                attacker.Send("user/login",
                              Format(R"({{"user":{{"username":"{0}","password":"wrong"}}}})", guest.username).toUtf8());
            } catch (const std::exception&) {
            }
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto sent = Steady::now();
    process.terminate();
    const bool ended = process.waitForFinished(15'000);
    const double seconds = std::chrono::duration<double>(Steady::now() - sent).count();
    if (!ended)
        process.kill();
    for (std::thread& login : logins)
        login.join();
    ASSERT_TRUE(ended);
    EXPECT_LT(seconds, 2.0);
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);

    // What the server kept is sound, and another player is served.
    EXPECT_EQ(
        local.Data().Transact([](SQLite::Database& db) { return db.execAndGet("PRAGMA integrity_check").getString(); }),
        "ok");
    EXPECT_NO_THROW(NewPlayer(local, "another"));
}
