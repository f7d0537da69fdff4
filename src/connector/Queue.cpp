#include "connector/Queue.h"

#include "engine/core/Faults.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace connector {

namespace {

/// The queue goes on past a job that failed, and the failure is a fault.
void LogFailure(const char* what, const QString& queueId, const std::exception& failure)
{
    Faults::Report(
        Format("An error occurred when {0} a job of queue {1}: {2}", what, queueId, QString::fromUtf8(failure.what())));
}

} // namespace

void Queue::Update(double deltaSeconds, const std::function<bool()>& networkReachable)
{
    if (_dropped)
        return;
    if (_queueWait > 0) {
        _queueWait -= deltaSeconds;
        return;
    }
    _queueWait = 0;

    if (!_currentJob) {
        if (_jobQueue.empty() || (networkReachable && !networkReachable()))
            return;
        _currentJob = _jobQueue.front();
        _jobQueue.pop_front();
        try {
            _currentJob->InvokeStartMethod();
        } catch (const std::exception& failure) {
            LogFailure("starting", _queueId, failure);
            _currentJob = nullptr;
        }
        return;
    }

    // Ending a job may queue requests or drop this queue at logout, so hold the job while it ends.
    const std::shared_ptr<QueueJob> job = _currentJob;
    if (!job->Done())
        return;
    _currentJob = nullptr;
    try {
        job->InvokeEndMethod(*this);
    } catch (const std::exception& failure) {
        LogFailure("ending", _queueId, failure);
    }
}

double Queue::QueueWait()
{
    const int exponent = std::min(_queueWaitMultiplier, 8); // 5 * 2^5 already passes the cap
    const double wait = std::min(5.0 * std::ldexp(1.0, exponent), 120.0);
    _queueWait = wait;
    _queueWaitMultiplier = std::min(_queueWaitMultiplier + 1, 1000);
    return wait;
}

} // namespace connector
