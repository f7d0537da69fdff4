#include "connector/wire/records/user/SessionUser.h"
#include "server/HttpConnections.h"
#include "server/HttpFront.h"
#include "server/TestClient.h"
#include "support/Testing.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

// Clients that connect and then say nothing, say it a byte at a time, crowd in from one address, or send more than
// any request may hold: each is closed or refused, and the players beside them are served as before.

namespace {

/// The sanitizers' allocator keeps freed memory in quarantine and pads every block, so what the process holds grows
/// by more than what it allocated.
constexpr int AllocatorOverhead = Sanitized ? 2 : 1;

using Steady = std::chrono::steady_clock;
using namespace std::chrono_literals;

int Connect(int port, const char* from = "127.0.0.1")
{
    return ConnectFrom(port, from);
}

/// Whether the server closed the connection within `wait`; what it sent first is put in `said`.
bool ClosedWithin(int socket, std::chrono::milliseconds wait, std::string* said = nullptr)
{
    const auto until = Steady::now() + wait;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Steady::now());
        pollfd ready{socket, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, int(left.count())) <= 0)
            return false;
        char bytes[4096];
        const ssize_t read = recv(socket, bytes, sizeof bytes, 0);
        if (read <= 0)
            return true;
        if (said)
            said->append(bytes, size_t(read));
    }
}

void Send(int socket, const std::string& bytes)
{
    ASSERT_EQ(send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
}

/// A server on loopback with short bounds, and a player who uses it as the game does.
struct Hosted {
    explicit Hosted(HttpFront::Options options) : front(server, options), serving([this] { front.Run(); })
    {
        player.port = front.Port();
    }
    ~Hosted()
    {
        front.Stop();
        serving.join();
    }

    /// How long a normal request takes to be answered.
    double AnswerSeconds()
    {
        const auto sent = Steady::now();
        EXPECT_TRUE(player.Send("friends/listFriends").has_value());
        return std::chrono::duration<double>(Steady::now() - sent).count();
    }
    std::string IntegrityCheck()
    {
        return server.Data().Transact(
            [](SQLite::Database& db) { return db.execAndGet("PRAGMA integrity_check").getString(); });
    }

    GameServer server{TemporaryFolder()};
    TestClient player = NewPlayer(server, "player");
    HttpFront front;
    std::thread serving;
};

} // namespace

TEST(HostileClient, SixHundredSilentConnectionsNeitherDelayAPlayerNorOutstayTheirTimeout)
{
    HttpFront::RaiseOpenFileLimit();
    Hosted hosted({.connectionsPerAddress = 40, .idleTimeout = 1s});
    std::vector<int> silent;
    for (int index = 0; index < 600; ++index) {
        const std::string from = "127.0.1." + std::to_string(1 + index / 30);
        silent.push_back(Connect(hosted.front.Port(), from.c_str()));
        ASSERT_GE(silent.back(), 0);
    }
    std::this_thread::sleep_for(100ms);
    EXPECT_LT(hosted.AnswerSeconds(), 0.5);

    // Each is closed once its time has passed; none is kept for longer.
    const auto start = Steady::now();
    for (int socket : silent) {
        EXPECT_TRUE(ClosedWithin(socket, 3s));
        close(socket);
    }
    EXPECT_LT(std::chrono::duration<double>(Steady::now() - start).count(), 3.0);
    EXPECT_LT(hosted.AnswerSeconds(), 0.5);
    EXPECT_EQ(hosted.IntegrityCheck(), "ok");
}

TEST(HostileClient, AHeadSentAByteAtATimeOrAKeptConnectionLeftIdleIsClosedOnTime)
{
    Hosted hosted({.idleTimeout = 1s});
    // Bytes keep coming, but the head is never whole: the deadline is the head's, not the last byte's.
    const int trickle = Connect(hosted.front.Port());
    const std::string head = "POST /api/friends/listFriends HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n";
    const auto start = Steady::now();
    bool closed = false;
    for (size_t sent = 0; sent < head.size() && !closed; ++sent) {
        send(trickle, &head[sent], 1, MSG_NOSIGNAL);
        closed = ClosedWithin(trickle, 150ms);
    }
    EXPECT_TRUE(closed || ClosedWithin(trickle, 2s));
    EXPECT_LT(std::chrono::duration<double>(Steady::now() - start).count(), 1.8);
    close(trickle);

    // A connection kept alive after its answer goes the same way when nothing follows.
    const int kept = Connect(hosted.front.Port());
    Send(kept, "GET /helpdesk/api/v2/help_center/en-us/categories.json HTTP/1.1\r\nHost: x\r\n\r\n");
    std::string said;
    const auto asked = Steady::now();
    EXPECT_TRUE(ClosedWithin(kept, 3s, &said));
    EXPECT_GT(std::chrono::duration<double>(Steady::now() - asked).count(), 0.8);
    EXPECT_TRUE(said.starts_with("HTTP/1.1 200")) << said.substr(0, 40);
    close(kept);
    EXPECT_LT(hosted.AnswerSeconds(), 0.5);
    EXPECT_EQ(hosted.IntegrityCheck(), "ok");
}

TEST(HostileClient, OneAddressGetsOnlyItsShareOfConnectionsAndOthersAreServed)
{
    Hosted hosted({.connectionsPerAddress = 8, .idleTimeout = 5s});
    std::vector<int> crowd;
    for (int index = 0; index < 20; ++index)
        crowd.push_back(Connect(hosted.front.Port(), "127.0.0.2"));
    int refused = 0;
    for (int socket : crowd)
        refused += ClosedWithin(socket, 300ms) ? 1 : 0;
    EXPECT_EQ(refused, 12);
    // The player, from an address of its own, is served; and once the crowd leaves, it may come back.
    EXPECT_LT(hosted.AnswerSeconds(), 0.5);
    for (int socket : crowd)
        close(socket);
    std::this_thread::sleep_for(200ms);
    const int back = Connect(hosted.front.Port(), "127.0.0.2");
    Send(back,
         "GET /helpdesk/api/v2/help_center/en-us/categories.json HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    std::string said;
    EXPECT_TRUE(ClosedWithin(back, 3s, &said));
    EXPECT_TRUE(said.starts_with("HTTP/1.1 200")) << said.substr(0, 40);
    close(back);
    EXPECT_EQ(hosted.IntegrityCheck(), "ok");
}

TEST(HostileClient, AHeadOrBodyPastItsBoundIsRefusedUnread)
{
    Hosted hosted({});
    struct Case {
        const char* name;
        std::string request;
        const char* status;
    };
    const Case cases[] = {
        {"a head of 64 KiB", "GET / HTTP/1.1\r\nX-Padding: " + std::string(64 * 1024, 'a') + "\r\n\r\n", "431"},
        {"a body said to be a gigabyte", "POST /api/user/login HTTP/1.1\r\nContent-Length: 1073741824\r\n\r\nab",
         "413"},
        {"a head that is no HTTP", "HELLO\r\n\r\n", "400"},
    };
    for (const Case& row : cases) {
        const int socket = Connect(hosted.front.Port());
        send(socket, row.request.data(), row.request.size(), MSG_NOSIGNAL);
        std::string said;
        EXPECT_TRUE(ClosedWithin(socket, 3s, &said)) << row.name;
        EXPECT_TRUE(said.starts_with(std::string("HTTP/1.1 ") + row.status)) << row.name << ": " << said.substr(0, 40);
        close(socket);
    }
    EXPECT_LT(hosted.AnswerSeconds(), 0.5);
    EXPECT_EQ(hosted.IntegrityCheck(), "ok");
}

TEST(HostileClient, OpenPushPollsHoldNoWorkerAwayFromRequests)
{
    // Two workers and fifty polls held open: every request still finds a worker free.
    Hosted hosted({.threads = 2});
    hosted.player.Ask<SessionUser>("user/registerPushId", R"({"user":{"firebaseToken":"held-polls"}})");
    std::vector<int> polls;
    for (int index = 0; index < 50; ++index) {
        polls.push_back(Connect(hosted.front.Port()));
        Send(polls.back(),
             "POST /push/poll HTTP/1.1\r\nHost: x\r\npush-token: held-polls\r\nContent-Length: 0\r\n\r\n");
    }
    std::this_thread::sleep_for(300ms);
    for (int turn = 0; turn < 5; ++turn)
        EXPECT_LT(hosted.AnswerSeconds(), 0.5);
    // A player holds a few polls at once; older ones beyond those are answered with nothing, not kept.
    int answered = 0;
    for (int socket : polls) {
        pollfd ready{socket, POLLIN, 0};
        answered += poll(&ready, 1, 0) == 1 ? 1 : 0;
        close(socket);
    }
    EXPECT_GE(answered, 46);
    EXPECT_EQ(hosted.IntegrityCheck(), "ok");
}

namespace {

/// What this process holds in memory now, from the system's view of it.
double ResidentMiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    return -1;
}

/// Sends `piece` again and again until `most` bytes are out, the server closes or it stops reading for a second;
/// the bytes sent.
size_t Flood(int socket, const std::string& piece, size_t most)
{
    size_t sent = 0;
    while (sent < most) {
        pollfd ready{socket, POLLOUT, 0};
        if (poll(&ready, 1, 1000) <= 0 || (ready.revents & (POLLERR | POLLHUP)))
            break;
        const ssize_t out = send(socket, piece.data(), piece.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (out < 0 && errno != EAGAIN)
            break;
        sent += size_t(std::max<ssize_t>(out, 0));
    }
    return sent;
}

} // namespace

TEST(HostileClient, ChunkExtensionsTrailersAndHeadsAreBoundedWithoutALogin)
{
    Hosted hosted({});
    const double before = ResidentMiB();
    struct Case {
        const char* name;
        std::string start;
        std::string piece;
    };
    const std::string chunked = "POST /api/user/login HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
    const Case cases[] = {
        {"an endless chunk extension", chunked + "1;name=", std::string(64 * 1024, 'a')},
        {"endless trailers", chunked + "1\r\nX\r\n0\r\n", "X-Trailer: " + std::string(1000, 'b') + "\r\n"},
    };
    for (const Case& row : cases) {
        const int socket = Connect(hosted.front.Port());
        Send(socket, row.start);
        // Sixty-four megabytes offered: the server stops reading long before.
        Flood(socket, row.piece, 64 << 20);
        std::string said;
        EXPECT_TRUE(ClosedWithin(socket, 3s, &said)) << row.name;
        EXPECT_TRUE(said.starts_with("HTTP/1.1 4")) << row.name << ": " << said.substr(0, 40);
        EXPECT_LT(ResidentMiB() - before, 16) << row.name;
        close(socket);
    }
    EXPECT_LT(hosted.AnswerSeconds(), 0.5);
    EXPECT_EQ(hosted.IntegrityCheck(), "ok");
}

TEST(HostileClient, ABodyHasOneDeadlineFromItsHeadAndEachRouteTakesOnlyTheBodyItNeeds)
{
    Hosted hosted({.bodyTimeout = 1s});
    // A byte every tenth of a second keeps coming, but the body is not whole within its time.
    const int trickle = Connect(hosted.front.Port());
    Send(trickle, "POST /api/friends/listFriends HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n");
    const auto start = Steady::now();
    bool closed = false;
    for (int sent = 0; sent < 30 && !closed; ++sent) {
        send(trickle, "{", 1, MSG_NOSIGNAL);
        closed = ClosedWithin(trickle, 100ms);
    }
    EXPECT_TRUE(closed);
    EXPECT_LT(std::chrono::duration<double>(Steady::now() - start).count(), 1.8);
    close(trickle);

    const std::string picture = "/images/0123456789abcdef0123456789abcdef";
    struct Case {
        const char* name;
        std::string head;
    };
    const Case cases[] = {
        {"a request past the largest the game sends", "POST /api/user/login HTTP/1.1\r\nContent-Length: 1048577\r\n"},
        {"a picture of a megabyte", "POST " + picture + " HTTP/1.1\r\nContent-Length: 1048576\r\n"},
        {"a push poll with a body", "POST /push/poll HTTP/1.1\r\nContent-Length: 16\r\n"},
        {"a page read with a body", "GET /helpdesk/api/v2/help_center/en-us/categories.json HTTP/1.1\r\n"
                                    "Content-Length: 16\r\n"},
        {"a push poll with a chunk", "POST /push/poll HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n10\r\n"
                                     "0123456789abcdef\r\n0\r\n"},
    };
    for (const Case& row : cases) {
        const int socket = Connect(hosted.front.Port());
        Send(socket, row.head + "Host: x\r\n\r\n");
        std::string said;
        EXPECT_TRUE(ClosedWithin(socket, 3s, &said)) << row.name;
        EXPECT_TRUE(said.starts_with("HTTP/1.1 413")) << row.name << ": " << said.substr(0, 40);
        close(socket);
    }
    EXPECT_LT(hosted.AnswerSeconds(), 0.5);
    EXPECT_EQ(hosted.IntegrityCheck(), "ok");
}

TEST(HostileClient, SlowBodiesFromManyAddressesHoldNoMoreThanTheServersCeilingAndAPlayerIsServed)
{
    HttpFront::RaiseOpenFileLimit();
    Hosted hosted({.bodyTimeout = 30s, .unfinishedBytes = 16 << 20});
    (void)hosted.AnswerSeconds();
    const double before = ResidentMiB();
    // A hundred and twenty-eight bodies of a megabyte each, from sixteen addresses, each sent but for its end.
    std::vector<int> slow;
    const std::string body(900 * 1024, 'x');
    for (int index = 0; index < 128; ++index) {
        const std::string from = "127.0.2." + std::to_string(1 + index / 8);
        slow.push_back(Connect(hosted.front.Port(), from.c_str()));
        ASSERT_GE(slow.back(), 0);
        Send(slow.back(), "POST /api/user/login HTTP/1.1\r\nHost: x\r\nContent-Length: 1048576\r\n\r\n");
    }
    for (int socket : slow) {
        size_t sent = 0;
        while (sent < body.size()) {
            pollfd ready{socket, POLLOUT, 0};
            if (poll(&ready, 1, 100) <= 0 || (ready.revents & (POLLERR | POLLHUP)))
                break;
            const ssize_t out = send(socket, body.data() + sent, body.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (out <= 0)
                break;
            sent += size_t(out);
        }
    }
    std::this_thread::sleep_for(300ms);
    EXPECT_LT(ResidentMiB() - before, 32 * AllocatorOverhead);
    EXPECT_LE(hosted.front.UnfinishedBytes(), size_t(16 << 20));
    // A player from another address of the same range is served at once.
    for (int turn = 0; turn < 3; ++turn)
        EXPECT_LT(hosted.AnswerSeconds(), 0.5);
    EXPECT_LT(ResidentMiB() - before, 32 * AllocatorOverhead);
    for (int socket : slow)
        close(socket);
    EXPECT_EQ(hosted.IntegrityCheck(), "ok");
}

TEST(HttpConnections, AddressesCountInTheGroupThatOneClientMayHoldManyOf)
{
    struct Case {
        const char* address;
        const char* group;
    };
    const Case cases[] = {
        {"127.0.0.1", "127.0.0.0"},
        {"127.45.6.7", "127.0.0.0"},
        {"192.0.2.77", "192.0.2.0"},
        {"::ffff:192.0.2.77", "192.0.2.0"},
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::"},
        {"::1", "::1"},
    };
    for (const Case& row : cases)
        EXPECT_EQ(HttpConnections::GroupOf(boost::asio::ip::make_address(row.address)).to_string(), row.group)
            << row.address;
}
