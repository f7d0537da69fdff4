#include "server/HttpFront.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "server/CrossPromoCampaigns.h"
#include "server/GameServer.h"
#include "server/HelpDesk.h"
#include "server/Users.h"

#include <httplib.h>
#include <thread>

namespace {

constexpr size_t LargestPicture = 2 << 20;

bool IsLoopback(const QString& host)
{
    return host == "localhost" || host == "::1" || host.startsWith("127.");
}

/// The picture's type from its first bytes; empty for anything but PNG and JPEG.
std::string PictureType(const std::string& bytes)
{
    if (bytes.size() > 8 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0)
        return "image/png";
    if (bytes.size() > 3 && bytes.compare(0, 3, "\xff\xd8\xff") == 0)
        return "image/jpeg";
    return {};
}

} // namespace

HttpFront::HttpFront(GameServer& server, const Options& options) : _server(server)
{
    const bool tls = !options.cert.isEmpty() && !options.key.isEmpty();
    if (!IsLoopback(options.listen) && !tls)
        throw Exception("Off loopback the server speaks only TLS: give --cert and --key");
    if (tls)
        _http =
            std::make_unique<httplib::SSLServer>(options.cert.toStdString().c_str(), options.key.toStdString().c_str());
    else
        _http = std::make_unique<httplib::Server>();
    if (!_http->is_valid())
        throw Exception("The TLS certificate or key could not be read");
    _http->new_task_queue = [threads = options.threads] { return new httplib::ThreadPool(threads); };
    _http->set_payload_max_length(LargestPicture + 64 * 1024);
    // Answers are small: sent at once, not held back for more bytes to join them.
    _http->set_tcp_nodelay(true);
    _http->set_keep_alive_max_count(100000);
    _http->set_keep_alive_timeout(60);
    _http->set_read_timeout(30);
    _http->set_write_timeout(30);
    AddRoutes();

    const std::string host = options.listen.toStdString();
    _port = options.port == 0 ? _http->bind_to_any_port(host)
                              : (_http->bind_to_port(host, options.port) ? options.port : -1);
    if (_port <= 0)
        throw Exception(Format("The server could not listen on {0}:{1}", options.listen, options.port));
    QString shown = options.listen;
    if (options.listen.contains(':'))
        shown = '[' + shown + ']';
    _server.SetBaseUrl(!options.url.isEmpty() ? options.url
                                              : Format("{0}://{1}:{2}/", tls ? "https" : "http", shown, _port));
}

HttpFront::~HttpFront()
{
    Stop();
}

void HttpFront::Run()
{
    {
        const std::lock_guard lock(_runMutex);
        if (_stopping)
            return;
        _entered = true;
    }
    _http->listen_after_bind();
    _left = true;
}

void HttpFront::Stop()
{
    _server.Pushes().Close();
    {
        const std::lock_guard lock(_runMutex);
        _stopping = true;
        if (!_http || !_entered)
            return;
    }
    // A stop that came before the listening loop had begun would be lost, and the loop would never end.
    for (int waited = 0; !_http->is_running() && !_left && waited < 5000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    _http->stop();
}

void HttpFront::AddRoutes()
{
    AddHelpDeskRoutes(*_http);

    _http->Post(R"(/api/([A-Za-z0-9/_.-]{1,100}))",
                [this](const httplib::Request& request, httplib::Response& response) {
                    const GameServer::Answer answer =
                        _server.Handle(QString::fromStdString(request.matches[1]),
                                       QString::fromStdString(request.get_header_value("payload-session")),
                                       QByteArray::fromStdString(request.body));
                    response.status = answer.status;
                    response.set_content(answer.body.toStdString(), "application/json");
                });

    _http->Post(R"(/images/([0-9a-f]{32}))", [this](const httplib::Request& request, httplib::Response& response) {
        const QString id = QString::fromStdString(request.matches[1]);
        const std::string token = request.get_file_value("token").content;
        const std::string picture = request.get_file_value("file").content;
        const std::string type = PictureType(picture);
        if (!request.is_multipart_form_data() || type.empty() || picture.size() > LargestPicture) {
            response.status = 400;
            return;
        }
        // The URL takes one upload, and only with the token that came with it.
        const bool stored = _server.Data().Transact([&](SQLite::Database& db) {
            Query(db,
                  "UPDATE images SET data = ?, contentType = ?, uploadHash = NULL WHERE id = ? AND uploadHash = ? "
                  "AND data IS NULL",
                  QByteArray::fromStdString(picture), QString::fromStdString(type), id,
                  HashSession(QString::fromStdString(token)))
                .Run();
            return db.getChanges() == 1;
        });
        response.status = stored ? 200 : 403;
    });

    _http->Get(R"(/images/([0-9a-f]{32}))", [this](const httplib::Request& request, httplib::Response& response) {
        const QString id = QString::fromStdString(request.matches[1]);
        std::string data;
        std::string type;
        _server.Data().Transact([&](SQLite::Database& db) {
            Query query(db, "SELECT data, contentType FROM images WHERE id = ? AND data IS NOT NULL", id);
            if (query.Next()) {
                data = query.Blob(0).toStdString();
                type = query.Text(1).toStdString();
            }
        });
        if (data.empty()) {
            response.status = 404;
            return;
        }
        const std::string tag = '"' + id.toStdString() + '"';
        response.set_header("ETag", tag);
        if (request.get_header_value("If-None-Match") == tag) {
            response.status = 304;
            return;
        }
        response.set_content(data, type);
    });

    CrossPromoCampaigns::AddRoutes(*_http, _server);

    _http->Post("/push/poll", [this](const httplib::Request& request, httplib::Response& response) {
        const QString token = QString::fromStdString(request.get_header_value("push-token"));
        const qint64 userId = token.isEmpty() ? 0 : _server.Data().Transact([&](SQLite::Database& db) -> qint64 {
            Query query(db, "SELECT userId FROM pushTokens WHERE token = ?", token);
            return query.Next() ? query.Integer(0) : 0;
        });
        if (userId == 0) {
            response.status = 403;
            return;
        }
        const auto messages = _server.Pushes().Take(userId, std::chrono::seconds(PollSeconds));
        response.set_content(ToJson(messages).toStdString(), "application/json");
    });
}
