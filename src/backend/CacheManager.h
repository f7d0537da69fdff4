/*
 * Decides whether a request is answered from a cache, by a refresh already under way or by a new
 * one. CacheManager::Get makes that choice; its PromiseRefreshManager holds the time of the last
 * refresh and the pending promise that later callers share. The cache itself lives outside,
 * reached through the caller's two functions or, in PersistenceCacheManager, through a stored
 * record.
 */
#pragma once

#include "backend/PersistedData.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Promise.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

/// Measures the age of the last refresh against an interval.
class RefreshManager {
public:
    explicit RefreshManager(double intervalSeconds) : RefreshIntervalSeconds(intervalSeconds) {}
    virtual ~RefreshManager() = default;

    virtual void UpdateLastRefreshTime() { _lastRefreshTime = Clock::Now(); }
    /// The first check always asks for a refresh.
    virtual bool IsTimeToRefresh() const
    {
        // With an interval of 10 seconds and a refresh stamped at 12:00:00, this turns true at
        // 12:00:10 exactly.
        return (Clock::Now() - _lastRefreshTime).TotalSeconds() >= RefreshIntervalSeconds;
    }
    virtual bool IsRefreshing() const = 0;
    virtual void Dispose() = 0;

    double RefreshIntervalSeconds;

protected:
    DateTime _lastRefreshTime = DateTime::MinValue();
};

/// Also holds the promise of the refresh in flight.
template <class T>
class PromiseRefreshManager : public RefreshManager {
public:
    using RefreshManager::RefreshManager;
    using RefreshManager::UpdateLastRefreshTime;

    bool IsRefreshing() const override { return _refreshPromise && _refreshPromise->IsPending(); }

    /// Marks the promise as the refresh in flight until it settles either way.
    Promise<T> UpdateLastRefreshTime(Promise<T> promise, const QString& name)
    {
        // The time is stamped when the refresh starts, not when it settles, so a failed one counts
        // too: a valid cache is then served until the interval has passed again.
        UpdateLastRefreshTime();
        _refreshPromise = promise;
        const auto generation = ++_generation;
        promise.Finally(&_owner, [this, name, generation] {
            Log::Info("{0} - Finished refreshing", name);
            // A forgotten refresh may settle after a newer one began. If the first has generation
            // 1, Dispose makes it 2 and the next refresh 3, so the first one's end leaves the
            // newer promise in place.
            if (generation == _generation)
                _refreshPromise.reset();
        });
        return promise;
    }
    std::optional<Promise<T>> GetPromise() const { return _refreshPromise; }
    void Dispose() override
    {
        // The time of the last refresh stays, so a valid, young cache still answers afterwards.
        _refreshPromise.reset();
        ++_generation;
    }

private:
    std::optional<Promise<T>> _refreshPromise;
    quint64 _generation = 0;
    QObject _owner;
};

namespace detail {

template <class T>
bool IsValidCacheValue(const T& value)
{
    if constexpr (requires { value == nullptr; } || requires { value.has_value(); }) {
        // Looks through pointers and optionals at what they hold: a pointer to an empty list is
        // invalid. A pointer to an ABTestData without tests is valid, since that type has neither
        // isEmpty() nor empty().
        return value ? IsValidCacheValue(*value) : false;
    } else if constexpr (requires { value.isEmpty(); }) {
        return !value.isEmpty();
    } else if constexpr (requires { value.empty(); }) {
        return !value.empty();
    } else {
        return true;
    }
}

} // namespace detail

/// Answers from its cache while that is valid and young, joins a refresh in flight, and otherwise starts a refresh
/// and keeps its result.
template <class T>
class CacheManager {
public:
    explicit CacheManager(QString tag) : CacheManager(10, std::move(tag)) {}
    CacheManager(double intervalSeconds, QString tag) : _tag(std::move(tag)), _promiseRefreshManager(intervalSeconds) {}
    virtual ~CacheManager() = default;

    double RefreshIntervalSeconds() const { return _promiseRefreshManager.RefreshIntervalSeconds; }
    void SetRefreshIntervalSeconds(double seconds) { _promiseRefreshManager.RefreshIntervalSeconds = seconds; }
    bool IsTimeToRefresh() const { return _promiseRefreshManager.IsTimeToRefresh(); }
    /// Forgets a refresh in flight, without cancelling it.
    void Dispose() { _promiseRefreshManager.Dispose(); }

    Promise<T> Get(std::function<Promise<T>()> refreshPromise, std::function<T()> getCached,
                   std::function<void(const T&)> updateCache, bool forceRefresh)
    {
        // Comes before all else, so even a forced call joins the pending refresh, and its own
        // functions are not called.
        if (_promiseRefreshManager.IsRefreshing())
            return *_promiseRefreshManager.GetPromise();
        const std::optional<T> cached = getCached ? std::optional<T>(getCached()) : std::nullopt;
        const bool valid = cached && IsValidCache(*cached);
        if (refreshPromise) {
            if (valid && !forceRefresh && !IsTimeToRefresh())
                return Promise<T>::Resolved(*cached);
            Promise<T> refresh = refreshPromise();
            refresh.Then(&_owner, [updateCache](const T& value) {
                // An invalid result still reaches the caller, but does not overwrite the cache.
                if (updateCache && IsValidCache(value))
                    updateCache(value);
            });
            return _promiseRefreshManager.UpdateLastRefreshTime(refresh, _tag);
        }
        // Reached only without a refresh function, where a valid cache is served however old it
        // is, even when a refresh was forced.
        if (valid)
            return Promise<T>::Resolved(*cached);
        return Promise<T>::Rejected(Exception(_tag + " - The refreshPromise is null and there's no cached data"));
    }

    /// Nothing and empty collections are no cache.
    static bool IsValidCache(const T& value) { return detail::IsValidCacheValue(value); }

protected:
    void LogInfo(const QString& message) const { Log::Info("[CacheManager] - {0}", message); }
    void LogWarning(const QString& message) const { Log::Warning("[CacheManager] - {0}", message); }
    void LogError(const QString& message) const { Log::Error("[CacheManager] - {0}", message); }

private:
    QString _tag;
    PromiseRefreshManager<T> _promiseRefreshManager;
    QObject _owner;
};

/// A cache manager whose cache is a stored record.
template <class T>
class PersistenceCacheManager : public CacheManager<std::shared_ptr<T>> {
public:
    using CacheManager<std::shared_ptr<T>>::CacheManager;

    // The record is captured by reference and written when the refresh succeeds, so it must
    // outlive the refresh.
    Promise<std::shared_ptr<T>> Get(std::function<Promise<std::shared_ptr<T>>()> refreshPromise,
                                    PersistedData<T>& persistedData, bool forceRefresh)
    {
        return CacheManager<std::shared_ptr<T>>::Get(
            std::move(refreshPromise), [&persistedData] { return persistedData.Get(); },
            [&persistedData](const std::shared_ptr<T>& value) { persistedData.Set(value); }, forceRefresh);
    }
};
