#include "platform/PushMessagingService.h"

#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

#include <QUrl>

#include <httplib.h>
#include <openssl/rand.h>

#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

/// One poll loop on a worker thread. What it receives waits here until the main thread takes it.
class LocalPushMessagingService::Poll {
public:
    Poll(const QString& pollUrl, const QString& token)
    {
        const QUrl url(pollUrl);
        _path = url.path().toStdString();
        _client = std::make_unique<httplib::Client>(QString("%1://%2:%3")
                                                        .arg(url.scheme(), url.host())
                                                        .arg(url.port(url.scheme() == "https" ? 443 : 80))
                                                        .toStdString());
        _client->set_read_timeout(40);
        _client->set_tcp_nodelay(true);
        // A thread of its own and not a Worker: a Worker holds an Activity, and the poll waits on the server for as
        // long as the server likes.
        _thread = std::jthread([this, token](std::stop_token stop) { Run(stop, token); });
    }
    ~Poll()
    {
        _thread.request_stop();
        _client->stop();
        if (_thread.joinable())
            _thread.join();
    }

    std::deque<PushMessage> Take()
    {
        std::lock_guard lock(_mutex);
        return std::exchange(_arrived, {});
    }

private:
    void Run(std::stop_token stop, const QString& token)
    {
        const httplib::Headers headers = {{"push-token", token.toStdString()}};
        int failures = 0;
        while (!stop.stop_requested()) {
            const auto answer = _client->Post(_path, headers, "", "text/plain");
            if (answer && answer->status == 200) {
                failures = 0;
                const auto messages =
                    TryFromJson<QList<QMap<QString, QString>>>(QByteArray::fromStdString(answer->body));
                std::lock_guard lock(_mutex);
                for (const auto& data : messages.value_or(QList<QMap<QString, QString>>()))
                    _arrived.push_back(PushMessage{data});
                continue;
            }
            // Until the token is registered the server does not know it; and a server may be away a while.
            const int waitMilliseconds = std::min(10000, 250 << std::min(failures++, 6));
            for (int waited = 0; waited < waitMilliseconds && !stop.stop_requested(); waited += 50)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    std::string _path;
    std::unique_ptr<httplib::Client> _client;
    std::mutex _mutex;
    std::deque<PushMessage> _arrived;
    std::jthread _thread;
};

namespace {

QString NewToken()
{
    unsigned char bytes[16];
    RAND_bytes(bytes, sizeof bytes);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes).toHex());
}

} // namespace

LocalPushMessagingService::LocalPushMessagingService() = default;
LocalPushMessagingService::~LocalPushMessagingService() = default;

void LocalPushMessagingService::PollServer(const QString& pollUrl)
{
    const bool first = !_poll;
    _token = NewToken();
    _poll.reset();
    _poll = std::make_unique<Poll>(pollUrl, _token);
    if (first)
        (void)Routines::Start(&_owner, Deliver(this));
    ReceiveToken(_token);
}

Routine LocalPushMessagingService::Deliver(LocalPushMessagingService* service)
{
    double announced = Clock::Time();
    while (true) {
        co_await NextFrame();
        if (!service->_poll)
            continue;
        for (const PushMessage& message : service->_poll->Take())
            service->ReceiveMessage(message);
        // The token is announced again and again: the first announcement may come before anyone listens, which is
        // before the player has logged in, and a registration may fail. It goes on the game's clock, not as the
        // poll's thread hears the server refuse the token, so that the frame of each announcement, and of the
        // registration that it asks for, does not depend on how fast the machine runs. Once the token is
        // registered, an announcement asks for nothing.
        if (Clock::Time() - announced >= AnnounceSeconds - 1e-9) {
            announced = Clock::Time();
            service->ReceiveToken(service->_token);
        }
    }
}

Promise<> LocalPushMessagingService::SubscribeAsync(const QString& topic)
{
    _topics.insert(topic);
    return Promise<>::Resolved();
}

Promise<> LocalPushMessagingService::UnsubscribeAsync(const QString& topic)
{
    _topics.remove(topic);
    return Promise<>::Resolved();
}

void LocalPushMessagingService::ReceiveToken(const QString& token)
{
    OnTokenReceived.Raise({token});
}

void LocalPushMessagingService::ReceiveMessage(const PushMessage& message)
{
    OnMessageReceived.Raise({message});
}
