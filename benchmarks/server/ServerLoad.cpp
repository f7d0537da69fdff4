// Load on the game server over loopback: many players, each with its push poll open, each sending a mix of the
// game's requests at a steady pace over a connection of its own. Prints the rate reached, the latency percentiles
// (from the send until the whole answer is in; reading it, which for the settings takes the player a few
// milliseconds, is given apart), the requests lost, the threads and files the server held and its CPU time per
// request, and exits 1 when a request was lost, a push did not arrive or the 99th percentile passed 50 ms.
//
//   build/bin/server_load [players=200] [requests per second=1300] [seconds=30]
//
// The players run in a child process, so that the server and they each have the process's open files to
// themselves: every player holds two connections, and each connection is a file at both ends.

#include "server/HttpFront.h"
#include "server/TestClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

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

/// Every player's push poll on one thread: one connection each, a poll sent again as soon as the last is answered.
class Polls {
public:
    Polls(int port, int players) : _port(port), _players(players), _epoll(epoll_create1(0)) {}
    ~Polls() { close(_epoll); }

    std::atomic<long> pushes = 0;
    std::atomic<int> open = 0;
    std::atomic<long> reconnects = 0;

    void Run(const std::atomic<bool>& running)
    {
        _connections.resize(_players);
        for (int index = 0; index < _players; ++index)
            Connect(index);
        epoll_event events[256];
        while (running) {
            const int count = epoll_wait(_epoll, events, 256, 100);
            for (int event = 0; event < count; ++event)
                Readable(int(events[event].data.u32));
        }
        for (Connection& connection : _connections)
            close(connection.socket);
    }

private:
    struct Connection {
        int socket = -1;
        std::string received;
    };

    void Connect(int index)
    {
        Connection& connection = _connections[index];
        if (connection.socket >= 0) {
            close(connection.socket);
            ++reconnects;
        }
        connection.received.clear();
        connection.socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(uint16_t(_port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(connection.socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            return;
        const int on = 1;
        setsockopt(connection.socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        epoll_event event{EPOLLIN, {.u32 = uint32_t(index)}};
        epoll_ctl(_epoll, EPOLL_CTL_ADD, connection.socket, &event);
        Send(index);
        ++open;
    }

    void Send(int index)
    {
        const std::string request = "POST /push/poll HTTP/1.1\r\nHost: 127.0.0.1\r\npush-token: load-push-" +
                                    std::to_string(index) + "\r\nContent-Length: 0\r\n\r\n";
        if (write(_connections[index].socket, request.data(), request.size()) != ssize_t(request.size()))
            Connect(index);
    }

    void Readable(int index)
    {
        Connection& connection = _connections[index];
        char bytes[4096];
        const ssize_t read = recv(connection.socket, bytes, sizeof bytes, 0);
        if (read <= 0) {
            --open;
            return Connect(index);
        }
        connection.received.append(bytes, size_t(read));
        for (;;) {
            const size_t head = connection.received.find("\r\n\r\n");
            if (head == std::string::npos)
                return;
            const std::string lower =
                QString::fromStdString(connection.received.substr(0, head)).toLower().toStdString();
            const size_t field = lower.find("content-length:");
            const size_t length = field == std::string::npos ? 0 : std::stoul(lower.substr(field + 15));
            if (connection.received.size() < head + 4 + length)
                return;
            const std::string body = connection.received.substr(head + 4, length);
            if (lower.starts_with("http/1.1 200") && body != "[]")
                ++pushes;
            connection.received.erase(0, head + 4 + length);
            Send(index);
        }
    }

    int _port;
    int _players;
    int _epoll;
    std::vector<Connection> _connections;
};

/// The process's threads and open files, from the system's view of it: the files are counted without a look at
/// each, which for thousands of them would cost the server's side a good part of a core.
std::pair<int, int> ThreadsAndFiles()
{
    QFile status("/proc/self/status");
    int threads = 0;
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("Threads:"))
                threads = line.mid(8).trimmed().toInt();
    int files = 0;
    if (DIR* folder = opendir("/proc/self/fd")) {
        while (const dirent* entry = readdir(folder))
            files += entry->d_name[0] != '.';
        closedir(folder);
    }
    // The folder read is a file of its own while it is open.
    return {threads, std::max(0, files - 1)};
}

/// The CPU time the process has used, user and system, in seconds.
double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

/// The players' side; the exit code of the whole run. `made` counts the requests for the server's side to see.
int Play(std::vector<TestClient>& clients, int port, double rate, int seconds, std::atomic<long>& made)
{
    const int players = int(clients.size());
    std::atomic<bool> running = true;
    Polls polls(port, players);
    std::thread polling([&] { polls.Run(running); });
    const auto openBy = Steady::now() + std::chrono::seconds(30);
    while (polls.open < players && Steady::now() < openBy)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    // A few threads send for every player, each request at its player's turn.
    const int senders = std::min(players, 200);
    std::mutex mutex;
    std::vector<double> latencies;
    std::vector<double> withReading;
    std::vector<double> lateness;
    std::atomic<long> lost = 0;
    // A request that got no answer at all is sent again as it stands, as the game does; counted apart.
    std::atomic<long> retried = 0;
    std::map<std::string, long> reasons;
    const auto interval = std::chrono::duration<double>(players / rate);
    const auto start = Steady::now();
    const auto end = start + std::chrono::seconds(seconds);
    std::vector<std::thread> threads;
    for (int first = 0; first < senders; ++first)
        threads.emplace_back([&, first] {
            std::vector<double> mine;
            std::vector<double> read;
            std::vector<double> late;
            for (int turn = 0;; ++turn)
                for (int index = first; index < players; index += senders) {
                    const auto due = start + std::chrono::duration_cast<Steady::duration>(
                                                 interval * (turn + double(index) / players));
                    if (due >= end) {
                        std::lock_guard lock(mutex);
                        latencies.insert(latencies.end(), mine.begin(), mine.end());
                        withReading.insert(withReading.end(), read.begin(), read.end());
                        lateness.insert(lateness.end(), late.begin(), late.end());
                        return;
                    }
                    std::this_thread::sleep_until(due);
                    const Mix& mix = Requests[(turn + index) % std::size(Requests)];
                    const auto sent = Steady::now();
                    bool answered = false;
                    TestClient& client = clients[index];
                    const auto ok = [&](const std::optional<JsonValue>& answer) {
                        return answer.has_value() || client.lastError->ServerMessage == "overdraft";
                    };
                    std::string reason;
                    try {
                        answered = ok(client.Send(mix.path, mix.members));
                    } catch (const std::exception&) {
                        ++retried;
                        try {
                            answered = ok(client.SendAgain());
                        } catch (const std::exception& error) {
                            reason = error.what();
                        }
                    }
                    if (!answered && reason.empty())
                        reason = std::to_string(client.lastStatus) + " " +
                                 (client.lastError
                                      ? (client.lastError->ServerMessage + ": " + client.lastError->ServerDescription)
                                            .toStdString()
                                      : std::string());
                    // The server's latency ends when its answer is in; reading the answer is the player's own work.
                    const auto in = answered ? clients[index].answeredAt : Steady::now();
                    mine.push_back(std::chrono::duration<double, std::milli>(in - sent).count());
                    read.push_back(std::chrono::duration<double, std::milli>(Steady::now() - sent).count());
                    late.push_back(std::chrono::duration<double, std::milli>(sent - due).count());
                    if (!answered) {
                        ++lost;
                        std::lock_guard lock(mutex);
                        ++reasons[std::string(mix.path) + ": " + reason];
                    }
                }
        });
    for (std::thread& thread : threads)
        thread.join();
    threads.clear();
    const double elapsed = std::chrono::duration<double>(Steady::now() - start).count();

    // Chat while the polls are open: each message must reach its recipient's poll.
    const long before = polls.pushes;
    for (int first = 0; first < senders; ++first)
        threads.emplace_back([&, first] {
            for (int index = first; index < players; index += senders)
                try {
                    clients[index].Ask<Response>("chatthread/startNewChatThread",
                                                 QString(R"({"message":"gg","recipientUserIds":[%1]})")
                                                     .arg(clients[(index + 1) % players].userId)
                                                     .toUtf8());
                } catch (const std::exception&) {
                    ++lost;
                }
        });
    for (std::thread& thread : threads)
        thread.join();
    const auto waitUntil = Steady::now() + std::chrono::seconds(10);
    while (polls.pushes - before < players && Steady::now() < waitUntil)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const long delivered = polls.pushes - before;
    running = false;
    polling.join();

    made = long(latencies.size()) + players;
    if (latencies.empty())
        return 1;
    std::sort(latencies.begin(), latencies.end());
    std::sort(lateness.begin(), lateness.end());
    std::sort(withReading.begin(), withReading.end());
    auto percentile = [](const std::vector<double>& values, double p) {
        return values[std::min(values.size() - 1, size_t(p * values.size()))];
    };
    const double p99 = percentile(latencies, 0.99);
    printf("players %d with polls open, %zu requests in %.1f s: %.0f requests/s\n", players, latencies.size(), elapsed,
           latencies.size() / elapsed);
    printf("latency ms, until the answer is in: median %.2f, p90 %.2f, p99 %.2f, max %.2f (and read by the player, "
           "p99: %.2f; sends behind their turn, p99: %.2f)\n",
           percentile(latencies, 0.5), percentile(latencies, 0.9), p99, latencies.back(), percentile(withReading, 0.99),
           percentile(lateness, 0.99));
    printf("lost %ld; sent again after no answer came: %ld; pushes delivered after the chat round: %ld of %d; polls "
           "opened again: %ld\n",
           lost.load(), retried.load(), delivered, players, polls.reconnects.load());
    for (const auto& [reason, count] : reasons)
        printf("  lost %ld: %s\n", count, reason.c_str());
    fflush(stdout);
    return lost == 0 && delivered >= players && p99 < 50 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const int players = std::max(2, argc > 1 ? atoi(argv[1]) : 200);
    const double rate = argc > 2 ? atof(argv[2]) : 1300;
    const int seconds = argc > 3 ? atoi(argv[3]) : 30;
    const size_t files = HttpFront::RaiseOpenFileLimit();
    if (files < size_t(2 * players + 200)) {
        fprintf(stderr, "server_load: %d players need %d open files a process; the system allows %zu\n", players,
                2 * players + 200, files);
        return 2;
    }

    QTemporaryDir folder;
    GameServer server(folder.path());
    HttpFront front(server, HttpFront::Options{.connectionsPerAddress = size_t(2 * players + 100)});

    // Players are made straight through the server, a few at a time; their threads end before the fork.
    std::vector<std::optional<TestClient>> made(players);
    std::vector<std::thread> making;
    const int makers = 8;
    for (int first = 0; first < makers; ++first)
        making.emplace_back([&, first] {
            for (int index = first; index < players; index += makers) {
                made[index].emplace(NewPlayer(server, QString("load-device-%1").arg(index)));
                made[index]->Ask<SessionUser>(
                    "user/registerPushId", QString(R"({"user":{"firebaseToken":"load-push-%1"}})").arg(index).toUtf8());
            }
        });
    for (std::thread& thread : making)
        thread.join();
    std::vector<TestClient> clients;
    for (const std::optional<TestClient>& client : made)
        clients.push_back(*client);
    // Everyone befriends the next player and chats, so pushes flow while the load runs.
    for (int index = 0; index < players; ++index)
        clients[index].Ask<Response>(
            "friends/inviteFriend",
            QString(R"({"friendUserId":%1})").arg(clients[(index + 1) % players].userId).toUtf8());
    for (TestClient& client : clients)
        client.port = front.Port();

    // The players count their requests where the server's side can read them, for its CPU time per request.
    auto* answered = static_cast<std::atomic<long>*>(
        mmap(nullptr, sizeof(std::atomic<long>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    new (answered) std::atomic<long>(0);
    fflush(stdout);
    const double cpuBefore = CpuSeconds();
    const pid_t child = fork();
    if (child == 0)
        _exit(Play(clients, front.Port(), rate, seconds, *answered));

    std::thread serving([&] { front.Run(); });
    std::pair<int, int> most{0, 0};
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        const auto [threads, open] = ThreadsAndFiles();
        most = {std::max(most.first, threads), std::max(most.second, open)};
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    front.Stop();
    serving.join();
    const double cpu = CpuSeconds() - cpuBefore;
    printf("server: at most %d threads and %d open files; CPU %.1f s, %.3f ms a request\n", most.first, most.second,
           cpu, *answered > 0 ? 1000 * cpu / double(*answered) : 0.0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
