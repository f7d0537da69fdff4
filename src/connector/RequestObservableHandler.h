/*
 * Turns a notified path into a queued request and hands the answer, with that path, to the
 * response receiver. The constructor hooks Refresh into the base class's listeners; Refresh builds
 * the request and queues it, and its callback ends in ReceiveResponse. Subclasses can override
 * either the building or the receiving step. A flag shared with the callbacks tells them whether
 * the handler still exists.
 */
#pragma once

#include "connector/BrisolCache.h"
#include "connector/ObservableHandler.h"
#include "connector/QueueExecutor.h"

/// An observable handler that refreshes by sending a request and passing the answer on.
template <class TRequest, class TResponse = typename TRequest::ResponseType>
class RequestObservableHandler : public ObservableHandler {
public:
    using RequestGenerator = std::function<TRequest(const ObservablePath& observablePath)>;
    /// The answer is null when the refresh failed.
    using ResponseReceiver = std::function<void(const ObservablePath& observablePath, std::shared_ptr<TResponse>)>;

    RequestObservableHandler(QueueExecutor& queueExecutor, ClientPushHandler& clientPushHandler,
                             ObservablePath observablePathPrefix, RequestGenerator reqeuestGenerator,
                             ResponseReceiver responseReceiver,
                             std::optional<float> minimumNotifyintervalInSec = std::nullopt)
        : ObservableHandler(clientPushHandler, std::move(observablePathPrefix), minimumNotifyintervalInSec),
          _queueExecutor(queueExecutor),
          _requestGenerator(std::move(reqeuestGenerator)),
          _responseReceiver(std::move(responseReceiver))
    {
        NotfiyListeners.append([this](const ObservablePath& path) { Refresh(path); });
    }
    // Callbacks still held by the executor keep their own copy of the pointer, so they can read
    // false here after the members are gone.
    ~RequestObservableHandler() override { *_alive = false; }

protected:
    virtual TRequest GenerateRequest(const RequestGenerator& generator, const ObservablePath& observablePath)
    {
        return generator(observablePath);
    }
    virtual void ReceiveResponse(const ResponseReceiver& receiver, const ObservablePath& observablePath,
                                 std::shared_ptr<TResponse> response)
    {
        receiver(observablePath, std::move(response));
    }

private:
    void Refresh(const ObservablePath& path)
    {
        if (!_requestGenerator)
            return;
        // The answer may come after this handler is gone.
        _queueExecutor.QueueRequest(
            GenerateRequest(_requestGenerator, path),
            RequestReceiver<TResponse>([this, alive = _alive, path](std::shared_ptr<TResponse> answer, auto) {
                // The flag comes first because _responseReceiver is itself a member and is read
                // through this. The error argument is dropped: a failed request arrives as a null
                // answer.
                if (*alive && _responseReceiver)
                    ReceiveResponse(_responseReceiver, path, std::move(answer));
            }),
            true, 1);
    }

    QueueExecutor& _queueExecutor;
    RequestGenerator _requestGenerator;
    ResponseReceiver _responseReceiver;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
