#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

/// Push messages waiting for each player's long poll. A message is a push data map; it waits in memory until the
/// player's next poll takes it (a few per player; the oldest go first when too many pile up).
class PushBox {
public:
    using Message = QMap<QString, QString>;

    /// A connector push that tells the player's client that data under `observablePath` changed.
    void NotifyObservable(qint64 userId, const QString& observablePath);
    void Post(qint64 userId, Message message);

    /// Waits up to `timeout` for messages to `userId` and takes them all; empty after the wait, or at Close.
    QList<Message> Take(qint64 userId, std::chrono::milliseconds timeout);
    /// Ends every wait, now and later.
    void Close();

private:
    static constexpr qsizetype MostWaiting = 64;

    std::mutex _mutex;
    std::condition_variable _arrived;
    QHash<qint64, std::deque<Message>> _waiting;
    bool _closed = false;
};
