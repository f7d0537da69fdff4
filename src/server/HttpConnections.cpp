#include "server/HttpConnections.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <optional>
#include <tuple>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

constexpr size_t LargestHead = 16 * 1024;
/// What a connection reads ahead of what it has parsed: a head, and the line of a chunk or its trailer, must fit,
/// so that none of them can make it keep more.
constexpr size_t ReadAhead = LargestHead + 1024;
/// What a head is read with before its route is known; the route's own bound is applied then.
constexpr size_t AnyBody = 1 << 30;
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
    if (error == http::error::header_limit || error == http::error::buffer_overflow)
        return 431;
    if (error.category() == beast::error_code(http::error::bad_method).category() &&
        error != http::error::end_of_stream && error != http::error::partial_message)
        return 400;
    return 0;
}

/// An IPv4 address mapped into IPv6 counts as itself.
asio::ip::address Plain(const asio::ip::address& address)
{
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    return address;
}

} // namespace

class HttpConnections::Connection {
public:
    /// Waiting for a request, reading its body, running it, writing its answer.
    enum class Phase { Waiting, Body, Busy, Answering };

    virtual ~Connection() = default;
    virtual void Start() = 0;
    /// Closes it now when it is waiting for a request of which nothing has come; else once its answer is out.
    virtual void EndWhenIdle() = 0;
    virtual void CloseNow() = 0;
    /// Closes it for another, unless its request has begun to run meanwhile: then once its answer is out.
    virtual void Evict() = 0;

    std::atomic<Phase> phase = Phase::Waiting;
};

template <class Stream>
class HttpConnections::Session : public Connection, public std::enable_shared_from_this<Session<Stream>> {
public:
    static constexpr bool Secure = !std::is_same_v<Stream, beast::tcp_stream>;

    template <class... Tls>
    Session(HttpConnections& owner, tcp::socket socket, Tls&... tls)
        : _owner(owner), _stream(std::move(socket), tls...), _buffer(ReadAhead), _headDeadline(_stream.get_executor())
    {
    }
    ~Session() override { _owner.Leave(this); }

    void Start() override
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

    void Evict() override
    {
        asio::post(_stream.get_executor(), [self = this->shared_from_this()] {
            if (self->phase == Phase::Busy)
                self->_keepAlive = false;
            else
                self->Close();
        });
    }

private:
    beast::tcp_stream& Lowest() { return beast::get_lowest_layer(_stream); }

    /// What this connection holds in memory for its request: what it read ahead, the body and the answer.
    size_t Held() const
    {
        return _buffer.capacity() + (_parser ? _parser->get().body().capacity() : 0) + _answer.body().capacity();
    }

    void ReadHead()
    {
        _idle = true;
        phase = Phase::Waiting;
        if (_owner.Stopping() && _buffer.size() == 0)
            return Close();
        _answer = {};
        if (_buffer.size() == 0)
            _buffer.shrink_to_fit();
        _parser.emplace();
        _parser->header_limit(LargestHead);
        _parser->body_limit(AnyBody);
        _owner.Hold(this, Held());
        // One deadline for the wait and the whole head: a client that trickles it in holds the connection no longer.
        Lowest().expires_never();
        AwaitHead(false);
        http::async_read_header(_stream, _buffer, *_parser,
                                [self = this->shared_from_this()](beast::error_code error, size_t) {
                                    self->_idle = false;
                                    self->_headDeadline.cancel();
                                    if (error)
                                        return self->Refuse(error);
                                    self->StartBody();
                                });
    }

    void AwaitHead(bool again)
    {
        _headDeadline.expires_after(_owner._limits.idle);
        _headDeadline.async_wait([self = this->shared_from_this(), again](beast::error_code error) {
            if (error || !self->_idle)
                return;
            // A request that came just as the wait ran out, of which nothing is read yet, is served rather than
            // cut off unanswered; once only, so that a head trickled in gains nothing by it.
            beast::error_code ignored;
            if (!again && self->_buffer.size() == 0 && self->Lowest().socket().available(ignored) > 0)
                return self->AwaitHead(true);
            self->Close();
        });
    }

    void StartBody()
    {
        phase = Phase::Body;
        const auto& head = _parser->get();
        const size_t largest = _owner._routes.LargestBody(Text(head.method_string()), Path(head.target()));
        const auto declared = _parser->content_length();
        if (declared && *declared > largest)
            return Refuse(http::error::body_limit);
        _parser->body_limit(largest);
        // A declared body is kept whole from its first byte; room is made for it before any is read.
        if (!_owner.Hold(this, Held() + size_t(declared.value_or(0))))
            return Unavailable();
        // One deadline for the whole body: a client that trickles it in holds its memory no longer.
        Lowest().expires_after(_owner._limits.bodyTime);
        ReadBody();
    }

    void ReadBody()
    {
        if (_parser->is_done())
            return Dispatch();
        http::async_read_some(_stream, _buffer, *_parser,
                              [self = this->shared_from_this()](beast::error_code error, size_t) {
                                  if (error)
                                      return self->Refuse(error);
                                  if (!self->_owner.Hold(self.get(), self->Held()))
                                      return self->Unavailable();
                                  self->ReadBody();
                              });
    }

    static std::string Path(beast::string_view target)
    {
        const std::string whole = Text(target);
        return whole.substr(0, whole.find('?'));
    }

    void Refuse(const beast::error_code& error)
    {
        const int status = StatusOf(error);
        if (status == 0)
            return Close();
        _keepAlive = false;
        Write(HttpRoutes::Response{.status = status});
    }

    /// The server holds all it may for requests not yet answered, and this one is among the largest holders.
    void Unavailable()
    {
        _keepAlive = false;
        _parser.reset();
        Write(HttpRoutes::Response{.status = 503, .headers = {{"Retry-After", "1"}}});
    }

    void Dispatch()
    {
        phase = Phase::Busy;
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
        // The body is the request's until it is answered.
        _owner.Hold(this, Held() + request->body.capacity());

        asio::post(*_owner._workers,
                   [self = this->shared_from_this(), request, work = asio::make_work_guard(_stream.get_executor())] {
                       // Once the front stops, what has not begun is turned away: only what runs is waited for.
                       if (self->_owner.Stopping())
                           return self->Answer(HttpRoutes::Response{.status = 503});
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
        phase = Phase::Answering;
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
        _owner.Hold(this, Held());
        Lowest().expires_after(AnswerTime);
        http::async_write(_stream, _answer, [self = this->shared_from_this()](beast::error_code error, size_t) {
            if (error || !self->_answer.keep_alive() || !self->_keepAlive)
                return self->Close();
            self->ReadHead();
        });
    }

    void Close()
    {
        if (_closed)
            return;
        _closed = true;
        // Out of the counts before the client can see it closed, not once its last handler is done: the client may
        // come back at once.
        _owner.Leave(this);
        beast::error_code ignored;
        _headDeadline.cancel();
        Lowest().socket().shutdown(tcp::socket::shutdown_both, ignored);
        Lowest().close();
    }

    HttpConnections& _owner;
    Stream _stream;
    beast::flat_buffer _buffer;
    asio::steady_timer _headDeadline;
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

asio::ip::address HttpConnections::GroupOf(const asio::ip::address& given)
{
    const asio::ip::address address = Plain(given);
    if (address.is_v4()) {
        asio::ip::address_v4::bytes_type bytes = address.to_v4().to_bytes();
        if (address.is_loopback())
            return asio::ip::make_address_v4("127.0.0.0");
        bytes[3] = 0;
        return asio::ip::address_v4(bytes);
    }
    if (address.is_loopback())
        return address;
    asio::ip::address_v6::bytes_type bytes = address.to_v6().to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes);
}

void HttpConnections::Serve(tcp::socket socket)
{
    beast::error_code error;
    const tcp::endpoint peer = socket.remote_endpoint(error);
    if (error || _stopping)
        return;
    // Answers are small: sent at once, not held back for more bytes to join them.
    socket.set_option(tcp::no_delay(true), error);
    std::shared_ptr<Connection> connection;
    if (_tls)
        connection = std::make_shared<Session<beast::ssl_stream<beast::tcp_stream>>>(*this, std::move(socket), *_tls);
    else
        connection = std::make_shared<Session<beast::tcp_stream>>(*this, std::move(socket));
    std::vector<std::shared_ptr<Connection>> evict;
    bool admitted = false;
    {
        const std::lock_guard lock(_mutex);
        admitted = Admit(connection.get(), connection, Plain(peer.address()), evict);
    }
    Close(evict);
    if (admitted)
        connection->Start();
    // else the socket closes as the session goes
}

bool HttpConnections::Admit(Connection* connection, const std::shared_ptr<Connection>& held,
                            const asio::ip::address& address, std::vector<std::shared_ptr<Connection>>& evict)
{
    const asio::ip::address groupKey = GroupOf(address);
    Place& place = _places[address];
    Group& group = _groups[groupKey];
    const auto refuse = [&] {
        if (place.open.empty()) {
            _places.erase(address);
            if (group.addresses.empty())
                _groups.erase(groupKey);
        }
        return false;
    };
    if (place.connections >= _limits.perAddress)
        return refuse();
    // Room is made by closing one of the largest holder's connections, when the newcomer holds fewer.
    for (const bool within : {true, false}) {
        if (within ? group.connections < _limits.perGroup : _all.connections < _limits.total)
            continue;
        Connection* victim = Victim(group, place, &Holding::connections, 0, within, connection);
        if (!victim)
            return refuse();
        evict.push_back(Evict(victim));
    }
    _open.emplace(connection, Holder{held, address, groupKey, ++_admitted});
    place.open.insert(connection);
    group.addresses.insert(address);
    ++place.connections;
    ++group.connections;
    ++_all.connections;
    return true;
}

bool HttpConnections::Hold(Connection* connection, size_t bytes)
{
    std::vector<std::shared_ptr<Connection>> evict;
    bool held = true;
    {
        const std::lock_guard lock(_mutex);
        const auto found = _open.find(connection);
        if (found == _open.end() || found->second.evicted)
            return true;
        Holder& holder = found->second;
        Place& place = _places[holder.address];
        Group& group = _groups[holder.group];
        const auto set = [&](size_t to) {
            for (Holding* holding : {static_cast<Holding*>(&place), static_cast<Holding*>(&group), &_all})
                holding->bytes = holding->bytes - holder.bytes + to;
            holder.bytes = to;
        };
        if (bytes <= holder.bytes) {
            set(bytes);
            return true;
        }
        const size_t more = bytes - holder.bytes;
        while (held && _all.bytes + more > _limits.unfinishedBytes) {
            if (Connection* victim = Victim(group, place, &Holding::bytes, more, false, connection))
                evict.push_back(Evict(victim));
            else
                held = false;
        }
        if (held)
            set(bytes);
    }
    Close(evict);
    return held;
}

HttpConnections::Connection* HttpConnections::Victim(const Group& group, const Place& place, size_t Holding::* what,
                                                     size_t more, bool within, const Connection* self)
{
    // From the group that holds the most, when it is not the newcomer's and holds more than the newcomer's would;
    // else from the newcomer's own, an address that holds more than the newcomer's would.
    const Group* from = &group;
    if (!within)
        for (const auto& [key, other] : _groups)
            if (other.*what > from->*what && other.*what > group.*what + more)
                from = &other;
    size_t most = 0;
    for (const asio::ip::address& address : from->addresses)
        if (const Place& other = _places[address]; &other != &place)
            most = std::max(most, other.*what);
    if (most == 0 || (from == &group && most <= place.*what + more))
        return nullptr;
    // Of the addresses that hold that much, a connection waiting for a request first, as it loses nothing, the one
    // that came first among those; else the one reading the largest body; else one whose answer its client does not
    // take, which it may ask for again.
    Connection* chosen = nullptr;
    std::tuple<int, size_t, uint64_t> best{0, 0, 0};
    for (const asio::ip::address& address : from->addresses) {
        const Place& other = _places[address];
        if (&other == &place || other.*what != most)
            continue;
        for (Connection* connection : other.open) {
            const Holder& holder = _open[connection];
            const Connection::Phase phase = connection->phase;
            if (connection == self || holder.evicted || phase == Connection::Phase::Busy ||
                (what == &Holding::bytes && holder.bytes == 0))
                continue;
            const int order = phase == Connection::Phase::Waiting ? 2 : phase == Connection::Phase::Body ? 1 : 0;
            const std::tuple<int, size_t, uint64_t> rank{order, holder.bytes, ~holder.admitted};
            if (!chosen || rank > best)
                chosen = connection, best = rank;
        }
    }
    return chosen;
}

std::shared_ptr<HttpConnections::Connection> HttpConnections::Evict(Connection* connection)
{
    Holder& holder = _open[connection];
    Uncount(holder);
    return holder.connection.lock();
}

void HttpConnections::Uncount(Holder& holder)
{
    holder.evicted = true;
    Place& place = _places[holder.address];
    Group& group = _groups[holder.group];
    for (Holding* holding : {static_cast<Holding*>(&place), static_cast<Holding*>(&group), &_all}) {
        holding->bytes -= holder.bytes;
        --holding->connections;
    }
    holder.bytes = 0;
}

void HttpConnections::Close(std::vector<std::shared_ptr<Connection>>& evict)
{
    for (const auto& connection : evict)
        if (connection)
            connection->Evict();
    evict.clear();
}

void HttpConnections::Leave(Connection* connection)
{
    const std::lock_guard lock(_mutex);
    const auto found = _open.find(connection);
    if (found == _open.end())
        return;
    if (!found->second.evicted)
        Uncount(found->second);
    const Holder& holder = found->second;
    Place& place = _places[holder.address];
    place.open.erase(connection);
    if (place.open.empty()) {
        _places.erase(holder.address);
        const auto group = _groups.find(holder.group);
        group->second.addresses.erase(holder.address);
        if (group->second.addresses.empty())
            _groups.erase(group);
    }
    _open.erase(found);
    if (_stopping && _open.empty())
        asio::post(_graceStrand, [this] { _grace.cancel(); });
}

bool HttpConnections::Stopping() const
{
    return _stopping;
}

size_t HttpConnections::HeldBytes() const
{
    const std::lock_guard lock(_mutex);
    return _all.bytes;
}

size_t HttpConnections::OpenConnections() const
{
    const std::lock_guard lock(_mutex);
    return _all.connections;
}

void HttpConnections::Stop(std::chrono::milliseconds grace)
{
    std::vector<std::shared_ptr<Connection>> open;
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
        for (const auto& [key, holder] : _open)
            if (auto alive = holder.connection.lock())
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
                for (const auto& [key, holder] : _open)
                    if (auto alive = holder.connection.lock())
                        left.push_back(std::move(alive));
            }
            for (const auto& connection : left)
                connection->CloseNow();
        });
    });
}
