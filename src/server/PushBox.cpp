#include "server/PushBox.h"

#include "engine/core/Json.h"

void PushBox::NotifyObservable(qint64 userId, const QString& observablePath)
{
    QMap<QString, QString> payload{{"type", "NOTIFY_OBSERVABLE"}, {"observablePath", observablePath}};
    Post(userId, {{"brisol.type", "brisol.client.push"},
                  {"brisol.client.push.type", "NOTIFY_OBSERVABLE"},
                  {"brisol.client.push.payload", QString::fromUtf8(ToJson(payload))}});
}

void PushBox::Post(qint64 userId, Message message)
{
    {
        std::lock_guard lock(_mutex);
        std::deque<Message>& queue = _waiting[userId];
        queue.push_back(std::move(message));
        while (qsizetype(queue.size()) > MostWaiting)
            queue.pop_front();
    }
    _arrived.notify_all();
}

QList<PushBox::Message> PushBox::Take(qint64 userId, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(_mutex);
    _arrived.wait_for(lock, timeout, [&] { return _closed || !_waiting.value(userId).empty(); });
    QList<Message> taken;
    auto found = _waiting.find(userId);
    if (found != _waiting.end()) {
        for (Message& message : *found)
            taken.append(std::move(message));
        _waiting.erase(found);
    }
    return taken;
}

void PushBox::Close()
{
    {
        std::lock_guard lock(_mutex);
        _closed = true;
    }
    _arrived.notify_all();
}
