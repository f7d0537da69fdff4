// Load on the game server over loopback: many players, each with its push poll open, each sending a mix of the
// game's requests at a steady pace. Prints the rate reached, the latency percentiles and the requests lost.
//
//   build/bin/server_load [players=200] [requests per second=1300] [seconds=30]

#include "server/HttpFront.h"
#include "server/TestClient.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace {

using Steady = std::chrono::steady_clock;

struct Mix {
    const char* path;
    const char* members;
};

// Roughly what a session of the game sends, read-heavy, with writes to states, wallets and statistics.
const Mix Requests[] = {
    {"game/common/settings", R"({"user":{}})"},
    {"commerce/getMultipleBalances", R"({"currencies":[1,10,30]})"},
    {"userstate/readUserState2", R"({"userStateType":"private_client_read_write_type"})"},
    {"userstate/writeUserState2",
     R"({"userStateType":"private_client_read_write_type","userStateData":"{\"level\":4,\"xp\":120,\"tiles\":[1,2,3]}"})"},
    {"commerce/purchase2", R"({"product":{"name":"product_gems_1"},"numberOfProducts":3,"currencies":[1,10,30]})"},
    {"commerce/purchase2", R"({"product":{"name":"spend_one_gem"},"numberOfProducts":1,"currencies":[1,10,30]})"},
    {"statistic/updateStatistics",
     R"({"statisticUpdates":[{"name":"totalwins","value":1},{"name":"highestgamescore","value":140}]})"},
    {"statistic/getStatistics",
     R"({"entries":[{"aggregation":"all_time","statisticNames":["totalwins","highestgamescore","winstreak"]}]})"},
    {"friends/listFriends", "{}"},
    {"commerce/readDetails", "{}"},
    {"happenings/list", R"({"searchStartEpochSecondsClientTimeZone":1800000000,"searchDurationSeconds":604800})"},
    {"chatthread/getAllMyChatThreads", "{}"},
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const int players = argc > 1 ? atoi(argv[1]) : 200;
    const double rate = argc > 2 ? atof(argv[2]) : 1300;
    const int seconds = argc > 3 ? atoi(argv[3]) : 30;

    QTemporaryDir folder;
    GameServer server(folder.path());
    HttpFront front(server, HttpFront::Options{});
    std::thread serving([&] { front.Run(); });

    std::vector<TestClient> clients;
    for (int index = 0; index < players; ++index) {
        clients.push_back(NewPlayer(server, QString("load-device-%1").arg(index)));
        clients.back().port = front.Port();
        clients.back().Ask<SessionUser>("user/registerPushId",
                                        QString(R"({"user":{"firebaseToken":"load-push-%1"}})").arg(index).toUtf8());
    }
    // Everyone befriends the next player and chats, so pushes flow while the load runs.
    for (int index = 0; index < players; ++index)
        clients[index].Ask<Response>(
            "friends/inviteFriend",
            QString(R"({"friendUserId":%1})").arg(clients[(index + 1) % players].userId).toUtf8());

    std::atomic<bool> running = true;
    std::atomic<int> pollsOpen = 0;
    std::atomic<long> pushesReceived = 0;
    std::vector<std::thread> polls;
    for (int index = 0; index < players; ++index)
        polls.emplace_back([&, index] {
            httplib::Client http("127.0.0.1", front.Port());
            http.set_read_timeout(HttpFront::PollSeconds + 5);
            const httplib::Headers headers = {{"push-token", QString("load-push-%1").arg(index).toStdString()}};
            ++pollsOpen;
            while (running) {
                const auto answer = http.Post("/push/poll", headers, "", "text/plain");
                if (answer && answer->status == 200 && answer->body != "[]")
                    ++pushesReceived;
            }
        });
    while (pollsOpen < players)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    std::mutex mutex;
    std::vector<double> latencies;
    std::atomic<long> lost = 0;
    const auto interval = std::chrono::duration<double>(players / rate);
    const auto start = Steady::now();
    const auto end = start + std::chrono::seconds(seconds);
    std::vector<std::thread> senders;
    for (int index = 0; index < players; ++index)
        senders.emplace_back([&, index] {
            TestClient& client = clients[index];
            std::vector<double> mine;
            auto next = start + std::chrono::duration_cast<Steady::duration>(interval * (double(index) / players));
            for (int turn = index; Steady::now() < end; ++turn) {
                std::this_thread::sleep_until(next);
                next += std::chrono::duration_cast<Steady::duration>(interval);
                const Mix& mix = Requests[turn % std::size(Requests)];
                const auto sent = Steady::now();
                bool answered = false;
                try {
                    answered = client.Send(mix.path, mix.members).has_value() ||
                               client.lastError->ServerMessage == "overdraft";
                } catch (const std::exception&) {
                }
                mine.push_back(std::chrono::duration<double, std::milli>(Steady::now() - sent).count());
                if (!answered)
                    ++lost;
            }
            std::lock_guard lock(mutex);
            latencies.insert(latencies.end(), mine.begin(), mine.end());
        });
    for (std::thread& sender : senders)
        sender.join();
    const double elapsed = std::chrono::duration<double>(Steady::now() - start).count();

    // Chat while the polls are open: each message must reach its recipient's poll.
    const long before = pushesReceived;
    for (int index = 0; index < players; ++index)
        clients[index].Ask<Response>(
            "chatthread/startNewChatThread",
            QString(R"({"message":"gg","recipientUserIds":[%1]})").arg(clients[(index + 1) % players].userId).toUtf8());
    const auto waitUntil = Steady::now() + std::chrono::seconds(10);
    while (pushesReceived - before < players && Steady::now() < waitUntil)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    running = false;
    front.Stop();
    for (std::thread& poll : polls)
        poll.join();
    serving.join();

    std::sort(latencies.begin(), latencies.end());
    auto percentile = [&](double p) { return latencies[std::min(latencies.size() - 1, size_t(p * latencies.size()))]; };
    printf("players %d with polls open, %zu requests in %.1f s: %.0f requests/s\n", players, latencies.size(), elapsed,
           latencies.size() / elapsed);
    printf("latency ms: median %.2f, p90 %.2f, p99 %.2f, max %.2f\n", percentile(0.5), percentile(0.9),
           percentile(0.99), latencies.back());
    printf("lost %ld; pushes delivered after the chat round: %ld of %d\n", lost.load(), pushesReceived - before,
           players);
    return lost == 0 && percentile(0.99) < 50 ? 0 : 1;
}
