#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

/// Push messages waiting for each player's long poll. A message is a push data map; it waits in memory until the
/// player's next poll takes it (a few per player; the oldest go first when too many pile up). A poll waits as a
/// callback, not on a thread of its own, so that a server holds thousands; one thread ends those that time out.
class PushBox {
public:
    using Message = QMap<QString, QString>;
    /// Gets what a poll takes: the messages, or none after its time, at Close, or when newer polls displaced it.
    using Delivery = std::function<void(QList<Message>)>;

    ~PushBox();

    /// A connector push that tells the player's client that data under `observablePath` changed.
    void NotifyObservable(qint64 userId, const QString& observablePath);
    void Post(qint64 userId, Message message);

    /// Hands `deliver` the messages to `userId` once there are some, at once when some wait, or nothing once
    /// `timeout` has passed. The newest poll of a player is the one that takes them. `deliver` is called once, on
    /// whichever thread posts, closes, times out or calls this.
    void Await(qint64 userId, std::chrono::milliseconds timeout, Delivery deliver);
    /// Ends every wait, now and later, with no messages.
    void Close();

private:
    using Deadline = std::chrono::steady_clock::time_point;

    static constexpr qsizetype MostWaiting = 64;
    /// Polls held open at once for one player; the oldest beyond these is answered with nothing.
    static constexpr size_t MostPolls = 4;

    struct Poll {
        quint64 id;
        Deadline deadline;
        Delivery deliver;
    };

    /// Takes the poll out of every list; the caller holds the lock.
    Delivery Remove(qint64 userId, std::vector<Poll>::iterator poll);
    /// Ends the polls whose time has come, until Close.
    void EndPollsOnTime();

    std::mutex _mutex;
    std::condition_variable _changed;
    QHash<qint64, std::deque<Message>> _waiting;
    QHash<qint64, std::vector<Poll>> _polls;
    std::multimap<Deadline, std::pair<qint64, quint64>> _deadlines;
    quint64 _lastId = 0;
    bool _closed = false;
    std::thread _clock;
};
