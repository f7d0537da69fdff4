/*
 * Makes refreshing an observable path conditional on the copy already held. GenerateRequest puts
 * the cached entry's keys on the outgoing request, and ReceiveResponse forwards an answer only
 * when it brings new data, after passing it through the cache. Both depend on the cache receiver,
 * a callback that looks up the current entry.
 */
#pragma once

#include "connector/BrisolCache.h"
#include "connector/RequestObservableHandler.h"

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
    // Asks the callback on each call and keeps no entry here, so the keys belong to the copy that
    // is current when the request is built.
    std::shared_ptr<TResponse> GetCachedEntry() const { return _cacheRecivier ? _cacheRecivier() : nullptr; }

protected:
    TRequest GenerateRequest(const typename Base::RequestGenerator& generator,
                             const ObservablePath& observablePath) override
    {
        TRequest request = generator(observablePath);
        // The entry is null without a cache receiver or a cached copy, so CopyCacheKeys has to
        // accept null.
        request.CopyCacheKeys(GetCachedEntry());
        return request;
    }
    void ReceiveResponse(const typename Base::ResponseReceiver& receiver, const ObservablePath& observablePath,
                         std::shared_ptr<TResponse> response) override
    {
        if (!response || response->IsCacheOk())
            return;
        // The receiver gets the object DoCache returns, not the response itself.
        receiver(observablePath, _cache.DoCache(response));
    }

private:
    // Held by reference, so the cache must outlive this handler.
    BrisolCache& _cache;
    CacheRecivier _cacheRecivier;
};
