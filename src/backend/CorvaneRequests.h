#pragma once

#include "backend/CorvaneRequestException.h"
#include "connector/QueueExecutor.h"
#include "engine/core/Promise.h"

namespace CorvaneApi {
class Utils;
}

/// The base of every request builder: it turns a call into a connector request and a promise of its answer.
class CorvaneRequests {
public:
    CorvaneRequests(::QueueExecutor* queueExecutor, CorvaneApi::Utils* utils)
        : _queueExecutor(queueExecutor), _utils(utils)
    {
    }
    virtual ~CorvaneRequests() = default;

    ::QueueExecutor* QueueExecutor() const { return _queueExecutor; }
    CorvaneApi::Utils* Utils() const { return _utils; }

    template <class R>
    using Answer = Promise<std::shared_ptr<typename R::ResponseType>>;

    /// Queues the request; the promise resolves with the answer or is rejected with a CorvaneRequestException.
    template <class R>
    Answer<R> Send(R request) const
    {
        const Answer<R> promise;
        _queueExecutor->QueueRequest(std::move(request), Receiver<typename R::ResponseType>(promise));
        return promise;
    }

    template <class T>
    static RequestReceiver<T> Receiver(const Promise<std::shared_ptr<T>>& promise)
    {
        return [promise](std::shared_ptr<T> response, std::shared_ptr<const Error> error) {
            if (error)
                promise.Reject(CorvaneRequestException(std::move(error)));
            else
                promise.Resolve(std::move(response));
        };
    }

private:
    ::QueueExecutor* _queueExecutor;
    CorvaneApi::Utils* _utils;
};
