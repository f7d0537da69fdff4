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
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

/// Every open connection of the HTTP front. It admits a connection within its bounds, reads each request with a
/// deadline, runs it on the workers, writes the answer and keeps the connection for the next one; an answer that
/// comes later (a push poll's) holds no thread meanwhile. When the front stops, it closes the idle connections at
/// once and the others as soon as their answer is out.
///
/// What connections hold is shared fairly: connections, and the memory of the requests not yet answered, are
/// counted by address and by group of addresses (a client may have many: the loopback range, an IPv4 /24 or an
/// IPv6 /64 counts as one). When a bound is reached, a newcomer that holds less than the largest holder is let in by
/// closing a connection of that holder that is waiting for or reading a request; one that is the largest itself is
/// refused. So a player from a quiet address is always served.
class HttpConnections {
public:
    struct Limits {
        size_t total = 1000;
        size_t perAddress = 64;
        /// Connections of one group of addresses.
        size_t perGroup = 256;
        /// A connection closes when no whole request head has come this long after it opened or after its last
        /// answer.
        std::chrono::milliseconds idle = std::chrono::seconds(10);
        /// A body must be whole this long after its head.
        std::chrono::milliseconds bodyTime = std::chrono::seconds(10);
        /// The bytes that all connections together may hold for requests not yet answered: what they have read
        /// ahead, the bodies coming in and the answers going out.
        size_t unfinishedBytes = 256 << 20;
    };

    /// `tls`, when given, is used for every connection.
    HttpConnections(boost::asio::io_context& io, const HttpRoutes& routes, const Limits& limits,
                    boost::asio::ssl::context* tls);
    ~HttpConnections();

    /// Serves a socket just accepted, or closes it when it is over a bound or the front is stopping.
    void Serve(boost::asio::ip::tcp::socket socket);
    /// Where requests run; set before the first is served.
    void SetWorkers(boost::asio::thread_pool* workers) { _workers = workers; }

    /// Closes the idle connections and, once their answer is out, the busy ones; requests that have not begun to
    /// run are answered 503. Any still open after `grace` are closed as they stand. Call it on the front's executor.
    void Stop(std::chrono::milliseconds grace);

    /// What the connections hold now, for tests and the load tool.
    size_t HeldBytes() const;
    size_t OpenConnections() const;

    /// The group an address counts in: the loopback range, its /24 for IPv4, its /64 for IPv6.
    static boost::asio::ip::address GroupOf(const boost::asio::ip::address& address);

private:
    class Connection;
    template <class Stream>
    class Session;

    struct Holding {
        size_t connections = 0;
        size_t bytes = 0;
    };
    struct Place : Holding {
        std::unordered_set<Connection*> open;
    };
    struct Group : Holding {
        std::set<boost::asio::ip::address> addresses;
    };
    struct Holder {
        std::weak_ptr<Connection> connection;
        boost::asio::ip::address address;
        boost::asio::ip::address group;
        /// When it came, in order.
        uint64_t admitted = 0;
        size_t bytes = 0;
        /// Taken out of the counts already, as it is being closed for another.
        bool evicted = false;
    };

    /// Counts a new connection in, or says no; what to close to make room for it is put in `evict`. Under the lock.
    bool Admit(Connection* connection, const std::shared_ptr<Connection>& held, const boost::asio::ip::address& address,
               std::vector<std::shared_ptr<Connection>>& evict);
    /// Sets what a connection holds to `bytes`; false when more would pass the ceiling and nobody holds more to
    /// make room. From the connection's own thread.
    bool Hold(Connection* connection, size_t bytes);
    /// A session is over: it leaves the counts.
    void Leave(Connection* connection);
    bool Stopping() const;

    /// Takes the holder out of the counts, and returns what to close. Under the lock.
    std::shared_ptr<Connection> Evict(Connection* connection);
    void Uncount(Holder& holder);
    /// Whom to close so that `place`, of `group`, may hold `more` of `what`: a connection of the largest holder,
    /// when that holds more than the newcomer would (within its own group only, when `within`); one that waits for
    /// a request first. Null when there is none. Under the lock.
    Connection* Victim(const Group& group, const Place& place, size_t Holding::* what, size_t more, bool within,
                       const Connection* self);
    void Close(std::vector<std::shared_ptr<Connection>>& evict);

    const HttpRoutes& _routes;
    const Limits _limits;
    boost::asio::ssl::context* _tls;
    boost::asio::thread_pool* _workers = nullptr;

    mutable std::mutex _mutex;
    std::unordered_map<Connection*, Holder> _open;
    std::map<boost::asio::ip::address, Place> _places;
    std::map<boost::asio::ip::address, Group> _groups;
    Holding _all;
    uint64_t _admitted = 0;
    std::atomic<bool> _stopping = false;
    boost::asio::strand<boost::asio::io_context::executor_type> _graceStrand;
    boost::asio::steady_timer _grace;
};
