/*
 * Runs a request's life through callbacks: the start method sets it going and returns a done test
 * and an end method, which later calls on the same job use. Each invoke step sets its flag before
 * calling out, so a repeated or nested call returns at once.
 */
#pragma once

#include "connector/wire/RawRequest.h"

#include <functional>
#include <memory>

namespace connector {

class Queue;

/// One request on a named queue: started once, polled until done, then ended once.
class QueueJob {
public:
    using EndQueueMethod = std::function<void(Queue& queue)>;
    struct QueueJobStartMethodReturn {
        std::function<bool()> DoneMethod;
        EndQueueMethod EndMethod;
    };
    using StartMethod = std::function<QueueJobStartMethodReturn()>;

    QueueJob(std::shared_ptr<RawRequest> rawRequest, StartMethod start)
        : RawRequest(std::move(rawRequest)), _start(std::move(start))
    {
    }

    std::shared_ptr<::RawRequest> RawRequest;
    bool InvokedStartMethod = false;
    bool InvokedEndMethod = false;

    const QString& QueueId() const { return RawRequest->QueueId; }
    // False before the start, and also after it when the start method gave no done test.
    bool Done() const { return InvokedStartMethod && _started.DoneMethod && _started.DoneMethod(); }

    void InvokeStartMethod()
    {
        if (InvokedStartMethod)
            return;
        InvokedStartMethod = true;
        _started = _start();
    }
    void InvokeEndMethod(Queue& queue)
    {
        if (InvokedEndMethod)
            return;
        InvokedEndMethod = true;
        if (_started.EndMethod)
            _started.EndMethod(queue);
    }

private:
    StartMethod _start;
    QueueJobStartMethodReturn _started;
};

} // namespace connector
