#pragma once

#include "server/HttpRoutes.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <memory>

class GameServer;

/// The server's HTTP side: the encrypted requests under /api/, profile pictures under /images/ and the push long
/// poll at /push/poll. Off loopback it speaks only TLS. Connections are served by a few threads that wait on all of
/// them at once and the requests by a pool of workers, so an idle connection or an open poll holds no thread.
class HttpFront {
public:
    struct Options {
        QString listen = "127.0.0.1";
        /// 0 for any free port.
        int port = 0;
        /// Both are needed to listen anywhere but on loopback.
        QString cert;
        QString key;
        /// The address clients use, when it differs from what is listened on.
        QString url;
        /// The workers that run requests.
        size_t threads = 16;
        /// The threads that read and write every connection.
        size_t ioThreads = 2;
        /// Connections that one address may hold at once; more are closed as they come. A group of addresses (the
        /// loopback range, an IPv4 /24, an IPv6 /64) may hold four times as many. Behind a proxy every player comes
        /// from its address.
        size_t connectionsPerAddress = 64;
        /// A connection is closed when no whole request head has come this long after it opened or after its
        /// last answer, or when a body is not whole this long after its head.
        std::chrono::milliseconds idleTimeout = std::chrono::seconds(10);
        std::chrono::milliseconds bodyTimeout = std::chrono::seconds(10);
        /// The memory that the requests not yet answered may hold, all connections together.
        size_t unfinishedBytes = 256 << 20;
    };

    /// Binds at once; throws when the address cannot be had or TLS is missing off loopback.
    HttpFront(GameServer& server, const Options& options);
    ~HttpFront();

    int Port() const { return _port; }
    /// What the requests not yet answered hold in memory now.
    size_t UnfinishedBytes() const;
    /// Serves until Stop. Returns true once all is done; false when requests still ran at StopDeadline, which
    /// were left to run: the front's destructor waits for them, and a process that means to end at once may end
    /// without it, as what was answered is kept already.
    bool Run();
    /// Ends Run: every waiting poll is answered, requests that have not begun are answered 503, the requests in
    /// flight are served, and the idle connections are closed at once; any thread may call it, also before Run has
    /// begun, which then does not.
    void Stop();

    /// How long a push poll waits before answering with nothing.
    static constexpr int PollSeconds = 25;
    /// How long Run waits after Stop for answers still on their way before it closes their connections, and when it
    /// returns at the latest.
    static constexpr std::chrono::milliseconds StopGrace{1500};
    static constexpr std::chrono::milliseconds StopDeadline{1800};

    /// Raises the process's limit of open files to the most it is allowed, as a connection takes one; the limit.
    static size_t RaiseOpenFileLimit();

private:
    struct State;

    void AddRoutes();
    void Accept();

    GameServer& _server;
    HttpRoutes _routes;
    std::unique_ptr<State> _state;
    size_t _threads = 0;
    size_t _ioThreads = 0;
    int _port = 0;
    std::atomic<bool> _stopped = false;
};
