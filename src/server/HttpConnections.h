#pragma once

#include "server/HttpRoutes.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

/// Every open connection of the HTTP front. It admits a connection within its bounds, reads each request with a
/// deadline, runs it on the workers, writes the answer and keeps the connection for the next one; an answer that
/// comes later (a push poll's) holds no thread meanwhile. When the front stops, it closes the idle connections at
/// once and the others as soon as their answer is out.
class HttpConnections {
public:
    struct Limits {
        size_t total = 1000;
        size_t perAddress = 64;
        /// A connection closes when no whole request head has come this long after it opened or after its last
        /// answer.
        std::chrono::milliseconds idle = std::chrono::seconds(10);
        size_t largestBody = 1 << 20;
    };

    /// `tls`, when given, is used for every connection.
    HttpConnections(boost::asio::io_context& io, const HttpRoutes& routes, const Limits& limits,
                    boost::asio::ssl::context* tls);
    ~HttpConnections();

    /// Serves a socket just accepted, or closes it when it is over a bound or the front is stopping.
    void Serve(boost::asio::ip::tcp::socket socket);
    /// Where requests run; set before the first is served.
    void SetWorkers(boost::asio::thread_pool* workers) { _workers = workers; }

    /// Closes the idle connections and, once their answer is out, the busy ones; any still open after `grace` are
    /// closed as they stand. Call it on the front's executor.
    void Stop(std::chrono::milliseconds grace);

private:
    class Connection;
    template <class Stream>
    class Session;

    /// A session is over: it leaves the counts.
    void Leave(Connection* connection, const boost::asio::ip::address& address);
    bool Stopping() const;

    const HttpRoutes& _routes;
    const Limits _limits;
    boost::asio::ssl::context* _tls;
    boost::asio::thread_pool* _workers = nullptr;

    mutable std::mutex _mutex;
    std::unordered_map<Connection*, std::weak_ptr<Connection>> _open;
    std::map<boost::asio::ip::address, size_t> _perAddress;
    std::atomic<bool> _stopping = false;
    boost::asio::strand<boost::asio::io_context::executor_type> _graceStrand;
    boost::asio::steady_timer _grace;
};
