/*
 * Binds the listening socket, hands accepted connections to HttpConnections and fills the route
 * table that turns requests into GameServer calls, picture reads and writes, and push polls. The
 * constructor does the setup that can fail: TLS, routes, limits, bind and listen. The threads
 * start only in Run, which then waits until the connection threads have ended or the stop deadline
 * has passed. Stop may come from any thread, so it touches the acceptor only by posting to the
 * strand that owns it. When Run gives up on slow requests, the destructor finishes them while the
 * connections still exist.
 */
#include "server/HttpFront.h"

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "server/CrossPromoCampaigns.h"
#include "server/GameServer.h"
#include "server/HelpDesk.h"
#include "server/HttpConnections.h"
#include "server/Pictures.h"
#include "server/Users.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <sys/resource.h>
#include <thread>

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

// 2 MiB, checked against the file field alone. The route's bound on the whole body, LargestUpload,
// is 512 KiB and so is reached first.
constexpr size_t LargestPicture = 2 << 20;
/// What a picture's upload takes: the game sends its player's picture at 256 by 256 pixels, a form of a few hundred
/// kilobytes at most.
constexpr size_t LargestUpload = 512 * 1024;
/// Open files kept for the database, the log and the like, beyond the connections.
constexpr size_t ReservedFiles = 64;

// Compares the text as given and resolves nothing, so a loopback name in another spelling, such as
// LOCALHOST, counts as off loopback and needs TLS.
bool IsLoopback(const QString& host)
{
    return host == "localhost" || host == "::1" || host.startsWith("127.");
}

// The soft limit, which is the one that makes opening a file fail. The constructor reads it once,
// so RaiseOpenFileLimit has an effect on the connection count only when it is called before the
// front is made.
size_t OpenFileLimit()
{
    rlimit limit{};
    return getrlimit(RLIMIT_NOFILE, &limit) == 0 ? size_t(limit.rlim_cur) : 1024;
}

} // namespace

struct HttpFront::State {
    // Members are destroyed in reverse order, so the context must stay first: the acceptor, the
    // timer and the connections are built on it.
    asio::io_context io;
    // Empty when the server speaks plain HTTP. The connections are given a pointer to it, so it
    // has to be declared before them.
    std::optional<asio::ssl::context> tls;
    /// The acceptor and its retry timer are only touched from here.
    asio::strand<asio::io_context::executor_type> accepting{asio::make_strand(io)};
    tcp::acceptor acceptor{accepting};
    asio::steady_timer retry{accepting};
    std::unique_ptr<HttpConnections> connections;
    // Filled only in Run, as a thread pool starts its threads as soon as it is constructed.
    std::optional<asio::thread_pool> workers;

    /// Run's threads that have ended, and when Stop was asked for.
    std::mutex mutex;
    // Notified when a connection thread ends and when Stop sets its time. Both values are written
    // under the mutex, so Run cannot miss a change between its check and its wait.
    std::condition_variable changed;
    size_t ended = 0;
    std::optional<std::chrono::steady_clock::time_point> stoppedAt;
    /// Run gave up on requests still running.
    bool abandoned = false;
};

// Throws when the server could not serve, so a front that exists is already bound and listening. A
// thread count of 0 is raised to 1, since with no connection thread Run would have nothing to wait
// for.
HttpFront::HttpFront(GameServer& server, const Options& options)
    : _server(server),
      _state(std::make_unique<State>()),
      _threads(std::max<size_t>(1, options.threads)),
      _ioThreads(std::max<size_t>(1, options.ioThreads))
{
    // One of the two files alone counts as no TLS: on loopback the server then speaks plain HTTP,
    // elsewhere the next check throws.
    const bool tls = !options.cert.isEmpty() && !options.key.isEmpty();
    if (!IsLoopback(options.listen) && !tls)
        throw Exception("Off loopback the server speaks only TLS: give --cert and --key");
    if (tls) {
        try {
            // The excluded protocols leave TLS 1.2 and later. The context is built inside the
            // state because the connections keep using it after the constructor.
            asio::ssl::context& context = _state->tls.emplace(asio::ssl::context::tls_server);
            context.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                                asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                                asio::ssl::context::no_tlsv1_1);
            context.use_certificate_chain_file(options.cert.toStdString());
            context.use_private_key_file(options.key.toStdString(), asio::ssl::context::pem);
        } catch (const boost::system::system_error&) {
            throw Exception("The TLS certificate or key could not be read");
        }
    }
    AddRoutes();

    // With a limit of 1024 files, 1024 - 64 = 960 connections are allowed. A limit of 100 is not
    // above 128, so half of it, 50, is used; a plain subtraction would leave few connections or,
    // below 64, wrap around to a huge number.
    const size_t files = OpenFileLimit();
    const size_t perAddress = std::max<size_t>(1, options.connectionsPerAddress);
    const HttpConnections::Limits limits{.total = files > 2 * ReservedFiles ? files - ReservedFiles : files / 2,
                                         .perAddress = perAddress,
                                         .perGroup = 4 * perAddress,
                                         .idle = options.idleTimeout,
                                         .bodyTime = options.bodyTimeout,
                                         .unfinishedBytes = options.unfinishedBytes};
    _state->connections =
        std::make_unique<HttpConnections>(_state->io, _routes, limits, _state->tls ? &*_state->tls : nullptr);

    // Each step runs only when the one before it succeeded, so the first error survives to the
    // single check at the end. Only the first resolved endpoint is tried.
    boost::system::error_code error;
    tcp::resolver resolver(_state->io);
    const auto found = resolver.resolve(options.listen.toStdString(), std::to_string(options.port), error);
    tcp::acceptor& acceptor = _state->acceptor;
    if (!error && !found.empty()) {
        const tcp::endpoint endpoint = *found.begin();
        acceptor.open(endpoint.protocol(), error);
        // Has to be set before bind to count. It lets a restarted server take its port again while
        // old connections still linger in the system.
        if (!error)
            acceptor.set_option(tcp::acceptor::reuse_address(true), error);
        if (!error)
            acceptor.bind(endpoint, error);
        if (!error)
            acceptor.listen(asio::socket_base::max_listen_connections, error);
        // Asks the socket rather than the options, since port 0 makes the system choose one.
        if (!error)
            _port = acceptor.local_endpoint(error).port();
    }
    if (error || found.empty() || _port <= 0)
        throw Exception(Format("The server could not listen on {0}:{1}", options.listen, options.port));
    QString shown = options.listen;
    if (options.listen.contains(':'))
        shown = '[' + shown + ']';
    _server.SetBaseUrl(!options.url.isEmpty() ? options.url
                                              : Format("{0}://{1}:{2}/", tls ? "https" : "http", shown, _port));
}

HttpFront::~HttpFront()
{
    // Harmless after an earlier Stop, as only the first call sets the deadline and posts the
    // shutdown.
    Stop();
    if (_state->abandoned) {
        // The requests that outlived Run end first; then what they posted, and the connections' last handlers, run,
        // so that none is left to be destroyed after the connections.
        _state->workers->join();
        // Run stopped the context, and a stopped context runs no handlers until it is restarted.
        _state->io.restart();
        _state->io.run_for(StopGrace);
    }
}

size_t HttpFront::UnfinishedBytes() const
{
    return _state->connections->HeldBytes();
}

bool HttpFront::Run()
{
    // Stop came first, so no thread is started and there is nothing to wait for.
    if (_stopped)
        return true;
    // The threads start here, not when the front is made, so that a process may bind and then fork.
    _state->workers.emplace(_threads);
    // Set before any connection thread runs, so that no request can arrive without a pool to run
    // it.
    _state->connections->SetWorkers(&*_state->workers);
    // Posted before the threads start: a context without work lets its run return at once, and the
    // threads would end immediately.
    asio::post(_state->accepting, [this] { Accept(); });
    std::vector<std::thread> threads;
    for (size_t index = 0; index < _ioThreads; ++index)
        threads.emplace_back([this] {
            _state->io.run();
            const std::lock_guard lock(_state->mutex);
            ++_state->ended;
            _state->changed.notify_all();
        });
    // The connections' threads end once every connection has closed and every request has been answered; after
    // Stop, they are given until the deadline.
    {
        std::unique_lock lock(_state->mutex);
        while (_state->ended < _ioThreads) {
            // Until Stop there is no deadline and the wait is open. Stop's notification wakes it,
            // and the next turn waits until 1800 ms after the stop. The count is checked once more
            // on a timeout, because the last thread may end just as the time runs out.
            if (!_state->stoppedAt) {
                _state->changed.wait(lock);
            } else if (_state->changed.wait_until(lock, *_state->stoppedAt + StopDeadline) == std::cv_status::timeout &&
                       _state->ended < _ioThreads) {
                _state->abandoned = true;
                break;
            }
        }
    }
    // Stopping the context lets the connection threads return without running what is still
    // queued, so the joins below do not hang on an unanswered request. The queue is left for the
    // destructor.
    if (_state->abandoned) {
        Log::Warning("[HttpFront] Stopped with requests still running");
        _state->io.stop();
    }
    for (std::thread& thread : threads)
        thread.join();
    // Joining the pool waits for its running requests however long they take, so it is left to the
    // destructor when Run has given up.
    if (!_state->abandoned)
        _state->workers->join();
    return !_state->abandoned;
}

void HttpFront::Stop()
{
    // Comes first because an open poll may wait 25 seconds, far beyond the 1.8 seconds that Run
    // allows after Stop.
    _server.Pushes().Close();
    // Lets exactly one caller go on, so a second Stop, such as the destructor's, cannot push the
    // deadline back.
    if (_stopped.exchange(true))
        return;
    {
        const std::lock_guard lock(_state->mutex);
        _state->stoppedAt = std::chrono::steady_clock::now();
        _state->changed.notify_all();
    }
    // The acceptor closes before the connections are stopped, so no new connection is taken in
    // after that. On the strand this cannot overlap with Accept's handlers.
    asio::post(_state->accepting, [this] {
        boost::system::error_code ignored;
        _state->acceptor.close(ignored);
        _state->retry.cancel();
        _state->connections->Stop(StopGrace);
    });
}

void HttpFront::Accept()
{
    // Each socket gets a strand of its own, which keeps the handlers of one connection from
    // overlapping although several threads run the context. The handler here runs on the
    // acceptor's strand.
    _state->acceptor.async_accept(asio::make_strand(_state->io),
                                  [this](const boost::system::error_code& error, tcp::socket socket) {
                                      // Closing the acceptor completes the pending accept with an
                                      // error; this check keeps that from being taken for a
                                      // failure to retry.
                                      if (!_state->acceptor.is_open())
                                          return;
                                      // Accepting again at once would probably fail the same way
                                      // and spin, so the tries are 50 ms apart.
                                      if (error) {
                                          // Out of file descriptors, say: the connection waits in the backlog while
                                          // others close.
                                          _state->retry.expires_after(std::chrono::milliseconds(50));
                                          _state->retry.async_wait([this](const boost::system::error_code& cancelled) {
                                              // Cancelling does not reach a timer that has already
                                              // expired and whose handler is queued, hence the
                                              // second check.
                                              if (!cancelled && _state->acceptor.is_open())
                                                  Accept();
                                          });
                                          return;
                                      }
                                      _state->connections->Serve(std::move(socket));
                                      // Exactly one accept is pending at a time; without this call
                                      // the server would take no further connection.
                                      Accept();
                                  });
}

size_t HttpFront::RaiseOpenFileLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 1024;
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        // An unlimited hard limit is replaced by 1 << 20 = 1048576 files. If the change is
        // refused, the limit in force is returned.
        raised.rlim_cur = limit.rlim_max == RLIM_INFINITY ? rlim_t(1 << 20) : limit.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    return size_t(limit.rlim_cur);
}

void HttpFront::AddRoutes()
{
    AddHelpDeskRoutes(_routes);

    _routes.Post(
        R"(/api/([A-Za-z0-9/_.-]{1,100}))",
        [this](const HttpRoutes::Request& request, HttpRoutes::Response& response) {
            // For /api/multiplayer/refresh the group matches[1] is multiplayer/refresh; matches[0]
            // would be the whole path.
            const GameServer::Answer answer = _server.Handle(QString::fromStdString(request.matches[1]),
                                                             QString::fromStdString(request.Header("payload-session")),
                                                             QByteArray::fromStdString(request.body));
            response.status = answer.status;
            response.SetContent(answer.body.toStdString(), "application/json");
        },
        GameServer::MaxBody);

    _routes.Post(
        R"(/images/([0-9a-f]{32}))",
        [this](const HttpRoutes::Request& request, HttpRoutes::Response& response) {
            const QString id = QString::fromStdString(request.matches[1]);
            const std::string token = request.FormField("token");
            // Only what decodes as a picture, within its bounds, is kept, and only as it is encoded again here.
            const std::string sent = request.FormField("file");
            // The cheap checks come first, so nothing is decoded for a request that is no form or
            // whose file is too large. Every failure ends in 400 before the database is touched.
            const auto picture = request.IsMultipart() && sent.size() <= LargestPicture
                                     ? Pictures::Reencode(QByteArray::fromStdString(sent))
                                     : std::nullopt;
            if (!picture) {
                response.status = 400;
                return;
            }
            // The URL takes one upload, and only with the token that came with it.
            const bool stored = _server.Data().Transact([&](SQLite::Database& db) {
                // Check and write are one statement. The first upload clears uploadHash and fills
                // data, so a second one with the same token matches no row.
                Query(db,
                      "UPDATE images SET data = ?, contentType = ?, uploadHash = NULL, reencoded = 1 WHERE id = ? AND "
                      "uploadHash = ? AND data IS NULL",
                      *picture, QString(Pictures::ContentType), id, HashSession(QString::fromStdString(token)))
                    .Run();
                return db.getChanges() == 1;
            });
            // An unknown id, a wrong token and a URL already used all give the same 403.
            response.status = stored ? 200 : 403;
        },
        LargestUpload);

    _routes.Get(R"(/images/([0-9a-f]{32}))",
                [this](const HttpRoutes::Request& request, HttpRoutes::Response& response) {
                    const QString id = QString::fromStdString(request.matches[1]);
                    std::string data;
                    std::string type;
                    _server.Data().Read([&](SQLite::Database& db) {
                        Query query(db, "SELECT data, contentType FROM images WHERE id = ? AND reencoded = 1", id);
                        if (query.Next()) {
                            data = query.Blob(0).toStdString();
                            type = query.Text(1).toStdString();
                        }
                    });
                    // Covers both an id that does not exist and one whose picture has not been
                    // uploaded yet.
                    if (data.empty()) {
                        response.status = 404;
                        return;
                    }
                    // The id can serve as the entity tag because the upload route writes a
                    // picture's data only once. The quotes belong to the tag and to the comparison
                    // below.
                    const std::string tag = '"' + id.toStdString() + '"';
                    response.headers.emplace_back("ETag", tag);
                    if (request.Header("If-None-Match") == tag) {
                        response.status = 304;
                        return;
                    }
                    response.SetContent(data, type);
                });

    CrossPromoCampaigns::AddRoutes(_routes, _server);

    _routes.Post(
        "/push/poll",
        [this](const HttpRoutes::Request& request, HttpRoutes::Response& response) {
            const QString token = QString::fromStdString(request.Header("push-token"));
            // 0 stands for no user: it results from an empty token, which is not looked up, and
            // from an unknown one.
            const qint64 userId = token.isEmpty() ? 0 : _server.Data().Read([&](SQLite::Database& db) -> qint64 {
                Query query(db, "SELECT userId FROM pushTokens WHERE token = ?", token);
                return query.Next() ? query.Integer(0) : 0;
            });
            if (userId == 0) {
                response.status = 403;
                return;
            }
            // Runs after the handler has returned, so it captures the user's id by value and
            // nothing of the request.
            response.later = [this, userId](std::function<void(HttpRoutes::Response)> send) {
                _server.Pushes().Await(userId, std::chrono::seconds(PollSeconds),
                                       [send = std::move(send)](QList<PushBox::Message> messages) {
                                           HttpRoutes::Response answer;
                                           answer.SetContent(ToJson(messages).toStdString(), "application/json");
                                           send(std::move(answer));
                                       });
            };
        },
        0);
}
