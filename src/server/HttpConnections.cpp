#include "server/HttpConnections.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <optional>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

constexpr size_t LargestHead = 16 * 1024;
/// A body that stops coming this long ends its connection.
constexpr auto StalledBody = std::chrono::seconds(10);
/// An answer must be out this long after it started.
constexpr auto AnswerTime = std::chrono::seconds(30);

std::string Text(beast::string_view text)
{
    return std::string(text.data(), text.size());
}

/// The status that tells a client which bound its request broke, or 0 when it stalled or went away.
int StatusOf(const beast::error_code& error)
{
    if (error == http::error::body_limit)
        return 413;
    if (error == http::error::header_limit)
        return 431;
    if (error.category() == beast::error_code(http::error::bad_method).category() &&
        error != http::error::end_of_stream && error != http::error::partial_message)
        return 400;
    return 0;
}

} // namespace

class HttpConnections::Connection {
public:
    virtual ~Connection() = default;
    /// Closes it now when it is waiting for a request of which nothing has come; else once its answer is out.
    virtual void EndWhenIdle() = 0;
    virtual void CloseNow() = 0;
};

template <class Stream>
class HttpConnections::Session : public Connection, public std::enable_shared_from_this<Session<Stream>> {
public:
    static constexpr bool Secure = !std::is_same_v<Stream, beast::tcp_stream>;

    template <class... Tls>
    Session(HttpConnections& owner, tcp::socket socket, const asio::ip::address& address, Tls&... tls)
        : _owner(owner), _address(address), _stream(std::move(socket), tls...)
    {
    }
    ~Session() override { _owner.Leave(this, _address); }

    void Start()
    {
        asio::post(_stream.get_executor(), [self = this->shared_from_this()] {
            if constexpr (Secure) {
                self->Lowest().expires_after(self->_owner._limits.idle);
                self->_stream.async_handshake(asio::ssl::stream_base::server, [self](beast::error_code error) {
                    if (error)
                        return self->Close();
                    self->ReadHead();
                });
            } else {
                self->ReadHead();
            }
        });
    }

    void EndWhenIdle() override
    {
        asio::post(_stream.get_executor(), [self = this->shared_from_this()] {
            if (self->_idle && self->_buffer.size() == 0)
                self->Close();
        });
    }

    void CloseNow() override
    {
        asio::post(_stream.get_executor(), [self = this->shared_from_this()] { self->Close(); });
    }

private:
    beast::tcp_stream& Lowest() { return beast::get_lowest_layer(_stream); }

    void ReadHead()
    {
        _idle = true;
        if (_owner.Stopping() && _buffer.size() == 0)
            return Close();
        _parser.emplace();
        _parser->header_limit(LargestHead);
        _parser->body_limit(_owner._limits.largestBody);
        // One deadline for the wait and the whole head: a client that trickles it in holds the connection no longer.
        Lowest().expires_after(_owner._limits.idle);
        http::async_read_header(_stream, _buffer, *_parser,
                                [self = this->shared_from_this()](beast::error_code error, size_t) {
                                    self->_idle = false;
                                    if (error)
                                        return self->Refuse(error);
                                    self->ReadBody();
                                });
    }

    void ReadBody()
    {
        if (_parser->is_done())
            return Dispatch();
        Lowest().expires_after(StalledBody);
        http::async_read_some(_stream, _buffer, *_parser,
                              [self = this->shared_from_this()](beast::error_code error, size_t) {
                                  if (error)
                                      return self->Refuse(error);
                                  self->ReadBody();
                              });
    }

    void Refuse(const beast::error_code& error)
    {
        const int status = StatusOf(error);
        if (status == 0)
            return Close();
        _keepAlive = false;
        Write(HttpRoutes::Response{.status = status});
    }

    void Dispatch()
    {
        auto& message = _parser->get();
        _version = message.version();
        _keepAlive = message.keep_alive();
        auto request = std::make_shared<HttpRoutes::Request>();
        request->method = Text(message.method_string());
        const std::string target = Text(message.target());
        const size_t query = target.find('?');
        request->path = target.substr(0, query);
        if (query != std::string::npos)
            request->query = target.substr(query + 1);
        for (const auto& field : message)
            request->headers.emplace_back(Text(field.name_string()), Text(field.value()));
        request->body = std::move(message.body());
        _parser.reset();

        asio::post(*_owner._workers,
                   [self = this->shared_from_this(), request, work = asio::make_work_guard(_stream.get_executor())] {
                       HttpRoutes::Response response = self->_owner._routes.Serve(*request);
                       if (!response.later)
                           return self->Answer(std::move(response));
                       // The connection waits as a callback: the strong hold and the work keep it and the front alive.
                       const auto later = std::move(response.later);
                       later([self, work](HttpRoutes::Response answer) { self->Answer(std::move(answer)); });
                   });
    }

    /// From any thread.
    void Answer(HttpRoutes::Response response)
    {
        asio::post(_stream.get_executor(), [self = this->shared_from_this(), response = std::move(response)]() mutable {
            self->Write(std::move(response));
        });
    }

    void Write(HttpRoutes::Response response)
    {
        _answer = {};
        _answer.version(_version);
        _answer.result(unsigned(response.status));
        if (!response.contentType.empty())
            _answer.set(http::field::content_type, response.contentType);
        for (const auto& [name, value] : response.headers)
            _answer.set(name, value);
        _answer.body() = std::move(response.body);
        _answer.keep_alive(_keepAlive && !_owner.Stopping());
        _answer.prepare_payload();
        Lowest().expires_after(AnswerTime);
        http::async_write(_stream, _answer, [self = this->shared_from_this()](beast::error_code error, size_t) {
            if (error || !self->_answer.keep_alive())
                return self->Close();
            self->ReadHead();
        });
    }

    void Close()
    {
        if (_closed)
            return;
        _closed = true;
        beast::error_code ignored;
        Lowest().socket().shutdown(tcp::socket::shutdown_both, ignored);
        Lowest().close();
    }

    HttpConnections& _owner;
    const asio::ip::address _address;
    Stream _stream;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    http::response<http::string_body> _answer;
    unsigned _version = 11;
    bool _keepAlive = false;
    /// Waiting for the head of a request.
    bool _idle = false;
    bool _closed = false;
};

HttpConnections::HttpConnections(asio::io_context& io, const HttpRoutes& routes, const Limits& limits,
                                 asio::ssl::context* tls)
    : _routes(routes), _limits(limits), _tls(tls), _graceStrand(asio::make_strand(io)), _grace(_graceStrand)
{
}

HttpConnections::~HttpConnections() = default;

void HttpConnections::Serve(tcp::socket socket)
{
    beast::error_code error;
    const tcp::endpoint peer = socket.remote_endpoint(error);
    if (error)
        return;
    {
        const std::lock_guard lock(_mutex);
        size_t& count = _perAddress[peer.address()];
        if (_stopping || _open.size() >= _limits.total || count >= _limits.perAddress) {
            if (count == 0)
                _perAddress.erase(peer.address());
            return; // the socket closes as it goes
        }
        ++count;
    }
    // Answers are small: sent at once, not held back for more bytes to join them.
    socket.set_option(tcp::no_delay(true), error);
    std::shared_ptr<Connection> connection;
    if (_tls) {
        auto session = std::make_shared<Session<beast::ssl_stream<beast::tcp_stream>>>(*this, std::move(socket),
                                                                                       peer.address(), *_tls);
        session->Start();
        connection = session;
    } else {
        auto session = std::make_shared<Session<beast::tcp_stream>>(*this, std::move(socket), peer.address());
        session->Start();
        connection = session;
    }
    const std::lock_guard lock(_mutex);
    _open.emplace(connection.get(), connection);
}

void HttpConnections::Leave(Connection* connection, const asio::ip::address& address)
{
    const std::lock_guard lock(_mutex);
    _open.erase(connection);
    const auto count = _perAddress.find(address);
    if (count != _perAddress.end() && --count->second == 0)
        _perAddress.erase(count);
    if (_stopping && _open.empty())
        asio::post(_graceStrand, [this] { _grace.cancel(); });
}

bool HttpConnections::Stopping() const
{
    return _stopping;
}

void HttpConnections::Stop(std::chrono::milliseconds grace)
{
    std::vector<std::shared_ptr<Connection>> open;
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
        for (const auto& [key, connection] : _open)
            if (auto alive = connection.lock())
                open.push_back(std::move(alive));
    }
    for (const auto& connection : open)
        connection->EndWhenIdle();
    asio::post(_graceStrand, [this, grace] {
        {
            const std::lock_guard lock(_mutex);
            if (_open.empty())
                return;
        }
        _grace.expires_after(grace);
        _grace.async_wait([this](beast::error_code error) {
            if (error)
                return;
            std::vector<std::shared_ptr<Connection>> left;
            {
                const std::lock_guard lock(_mutex);
                for (const auto& [key, connection] : _open)
                    if (auto alive = connection.lock())
                        left.push_back(std::move(alive));
            }
            for (const auto& connection : left)
                connection->CloseNow();
        });
    });
}
