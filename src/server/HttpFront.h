#pragma once

#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

class GameServer;
namespace httplib {
class Server;
}

/// The server's HTTP side: the encrypted requests under /api/, profile pictures under /images/ and the push long
/// poll at /push/poll. Off loopback it speaks only TLS.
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
        /// Enough threads for every player's open poll and their requests besides.
        size_t threads = 512;
    };

    /// Binds at once; throws when the address cannot be had or TLS is missing off loopback.
    HttpFront(GameServer& server, const Options& options);
    ~HttpFront();

    int Port() const { return _port; }
    /// Serves until Stop.
    void Run();
    /// Ends Run and every waiting poll; any thread may call it, also before Run has begun, which then does not.
    void Stop();

    /// How long a push poll waits before answering with nothing.
    static constexpr int PollSeconds = 25;

private:
    void AddRoutes();

    GameServer& _server;
    std::unique_ptr<httplib::Server> _http;
    int _port = 0;
    std::mutex _runMutex;
    bool _stopping = false, _entered = false;
    std::atomic<bool> _left = false;
};
