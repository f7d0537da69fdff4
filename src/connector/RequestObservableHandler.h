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
        AddNotifyListener([this](const ObservablePath& path) { Refresh(path); });
    }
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

/// Refreshes with a cacheable request that names the cached copy; a "CACHE_OK" answer passes nothing on.
template <class TRequest, class TResponse = typename TRequest::ResponseType>
class CachedRequestObservableHandler : public RequestObservableHandler<TRequest, TResponse> {
    using Base = RequestObservableHandler<TRequest, TResponse>;

public:
    using CacheRecivier = std::function<std::shared_ptr<TResponse>()>;

    CachedRequestObservableHandler(QueueExecutor& queueExecutor, BrisolCache& brisolCache,
                                   ClientPushHandler& clientPushHandler, ObservablePath observablePathPrefix,
                                   typename Base::RequestGenerator reqeuestGenerator,
                                   typename Base::ResponseReceiver responseReceiver, CacheRecivier cacheRecivier,
                                   std::optional<float> minimumNotifyintervalInSec = std::nullopt)
        : Base(queueExecutor, clientPushHandler, std::move(observablePathPrefix), std::move(reqeuestGenerator),
               std::move(responseReceiver), minimumNotifyintervalInSec),
          _cache(brisolCache),
          _cacheRecivier(std::move(cacheRecivier))
    {
    }

    CachedRequestObservableHandler& SetCacheRecivier(CacheRecivier cacheRecivier)
    {
        _cacheRecivier = std::move(cacheRecivier);
        return *this;
    }
    std::shared_ptr<TResponse> GetCachedEntry() const { return _cacheRecivier ? _cacheRecivier() : nullptr; }

protected:
    TRequest GenerateRequest(const typename Base::RequestGenerator& generator,
                             const ObservablePath& observablePath) override
    {
        TRequest request = generator(observablePath);
        request.CopyCacheKeys(GetCachedEntry());
        return request;
    }
    void ReceiveResponse(const typename Base::ResponseReceiver& receiver, const ObservablePath& observablePath,
                         std::shared_ptr<TResponse> response) override
    {
        if (!response || response->IsCacheOk())
            return;
        receiver(observablePath, _cache.DoCache(response));
    }

private:
    BrisolCache& _cache;
    CacheRecivier _cacheRecivier;
};
