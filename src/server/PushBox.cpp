/*
 * Matches messages with long polls under one mutex. A player has either waiting messages or open
 * polls, not both: Post hands its message to an open poll at once, and Await takes what waits
 * before it would hold a poll. Each held poll has one entry in `_deadlines`, which a single thread
 * follows in order of time. Callbacks are taken out under the lock and called after it is
 * released, so one that calls the box again does not deadlock.
 */
#include "server/PushBox.h"

#include "engine/core/Json.h"

PushBox::~PushBox()
{
    // Close comes first: it ends the thread's loop, without which join would not return.
    Close();
    if (_clock.joinable())
        _clock.join();
}

void PushBox::NotifyObservable(qint64 userId, const QString& observablePath)
{
    QMap<QString, QString> payload{{"type", "NOTIFY_OBSERVABLE"}, {"observablePath", observablePath}};
    Post(userId, {{"brisol.type", "brisol.client.push"},
                  {"brisol.client.push.type", "NOTIFY_OBSERVABLE"},
                  {"brisol.client.push.payload", QString::fromUtf8(ToJson(payload))}});
}

void PushBox::Post(qint64 userId, Message message)
{
    Delivery deliver;
    QList<Message> taken;
    {
        std::lock_guard lock(_mutex);
        std::deque<Message>& queue = _waiting[userId];
        queue.push_back(std::move(message));
        // With 64 waiting, a 65th message pushes out the oldest.
        while (qsizetype(queue.size()) > MostWaiting)
            queue.pop_front();
        auto polls = _polls.find(userId);
        if (polls == _polls.end())
            return;
        deliver = Remove(userId, polls->end() - 1);
        for (Message& waiting : queue)
            taken.append(std::move(waiting));
        _waiting.remove(userId);
    }
    deliver(std::move(taken));
}

void PushBox::Await(qint64 userId, std::chrono::milliseconds timeout, Delivery deliver)
{
    QList<Message> taken;
    Delivery displaced;
    bool held = false;
    {
        std::lock_guard lock(_mutex);
        const auto waiting = _waiting.find(userId);
        if (waiting != _waiting.end()) {
            for (Message& message : *waiting)
                taken.append(std::move(message));
            _waiting.erase(waiting);
        } else if (!_closed) {
            std::vector<Poll>& polls = _polls[userId];
            if (polls.size() == MostPolls)
                displaced = Remove(userId, polls.begin());
            const Deadline deadline = std::chrono::steady_clock::now() + timeout;
            const quint64 id = ++_lastId;
            _polls[userId].push_back(Poll{id, deadline, std::move(deliver)});
            held = true;
            // The thread already sleeps until the earliest deadline, so only an earlier one needs
            // to wake it: with 30 s pending, a poll of 10 s does, one of 60 s does not.
            const bool soonest = _deadlines.empty() || deadline < _deadlines.begin()->first;
            _deadlines.emplace(deadline, std::pair(userId, id));
            if (!_clock.joinable())
                _clock = std::thread([this] { EndPollsOnTime(); });
            else if (soonest)
                _changed.notify_one();
        }
    }
    if (displaced)
        displaced({});
    // Reached with the messages that waited, or with none when the box is closed.
    if (!held)
        deliver(std::move(taken));
}

PushBox::Delivery PushBox::Remove(qint64 userId, std::vector<Poll>::iterator poll)
{
    // Polls can share a deadline, so the id picks out the right entry.
    auto [first, last] = _deadlines.equal_range(poll->deadline);
    for (auto entry = first; entry != last; ++entry)
        if (entry->second.second == poll->id) {
            _deadlines.erase(entry);
            break;
        }
    Delivery deliver = std::move(poll->deliver);
    std::vector<Poll>& polls = _polls[userId];
    polls.erase(poll);
    if (polls.empty())
        _polls.remove(userId);
    return deliver;
}

void PushBox::EndPollsOnTime()
{
    std::unique_lock lock(_mutex);
    while (!_closed) {
        if (_deadlines.empty()) {
            _changed.wait(lock);
            continue;
        }
        // Copied, since the entry may be erased while a wait releases the lock, and is erased by
        // Remove below.
        const auto [deadline, poll] = *_deadlines.begin();
        if (std::chrono::steady_clock::now() < deadline) {
            _changed.wait_until(lock, deadline);
            continue;
        }
        std::vector<Poll>& polls = _polls[poll.first];
        const auto found = std::find_if(polls.begin(), polls.end(), [&](const Poll& p) { return p.id == poll.second; });
        const Delivery deliver = Remove(poll.first, found);
        lock.unlock();
        deliver({});
        lock.lock();
    }
}

void PushBox::Close()
{
    QHash<qint64, std::vector<Poll>> polls;
    {
        std::lock_guard lock(_mutex);
        _closed = true;
        // Emptying both lists under the lock leaves the thread and later posts no poll to answer a
        // second time.
        polls = std::exchange(_polls, {});
        _deadlines.clear();
    }
    _changed.notify_all();
    for (std::vector<Poll>& waits : polls)
        for (Poll& poll : waits)
            poll.deliver({});
}
