#pragma once

#include "connector/QueueJob.h"

#include <QString>

#include <deque>
#include <functional>

namespace connector {

/// One named queue: at most one request in flight, the others waiting in order, and a back-off after failures.
class Queue {
public:
    explicit Queue(QString queueId) : _queueId(std::move(queueId)) {}

    const QString& QueueId() const { return _queueId; }
    /// One frame: waits out the back-off, starts the next job, or ends the one in flight once it is done.
    void Update(double deltaSeconds, const std::function<bool()>& networkReachable);

    void AddFirst(std::shared_ptr<QueueJob> job) { _jobQueue.push_front(std::move(job)); }
    void AddLast(std::shared_ptr<QueueJob> job) { _jobQueue.push_back(std::move(job)); }
    const std::deque<std::shared_ptr<QueueJob>>& WaitingJobs() const { return _jobQueue; }
    const std::shared_ptr<QueueJob>& CurrentJob() const { return _currentJob; }

    /// Starts the next back-off: 5 seconds doubled for each failure before, at most 120. Gives the wait.
    double QueueWait();
    void QueueWaitReset() { _queueWaitMultiplier = 0; }
    double RemainingWait() const { return _queueWait; }

    /// Dropped at logout: it starts and ends nothing more, even within the frame that dropped it.
    void Drop() { _dropped = true; }
    bool Dropped() const { return _dropped; }

private:
    QString _queueId;
    std::deque<std::shared_ptr<QueueJob>> _jobQueue;
    std::shared_ptr<QueueJob> _currentJob;
    double _queueWait = 0;
    int _queueWaitMultiplier = 0;
    bool _dropped = false;
};

} // namespace connector
