#pragma once

#include "connector/IPersistence.h"
#include "connector/wire/CachedResponse.h"

#include <QString>

#include <any>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

/// Turns a cached record into the form it is stored in, and back.
class CacheSerializer {
public:
    virtual ~CacheSerializer() = default;
    /// The stored form, as JSON.
    virtual JsonValue Serialize(const std::shared_ptr<CachedResponse>& entry, BrisolCache& cache) = 0;
    virtual std::shared_ptr<CachedResponse> DeSerialize(const JsonValue& stored, BrisolCache& cache) = 0;
};

/// A typed serializer: a TDeserialized record is stored as a TSerialized one.
template <class TSerialized, class TDeserialized>
class ICacheSerializerV2 {
public:
    virtual ~ICacheSerializerV2() = default;
    virtual std::shared_ptr<TSerialized> Serialize(const std::shared_ptr<TDeserialized>& entry, BrisolCache& cache) = 0;
    virtual std::shared_ptr<TDeserialized> Deserialize(const std::shared_ptr<TSerialized>& stored,
                                                       BrisolCache& cache) = 0;
};

/// How the cache keeps a registered typed serializer.
struct TypeProxyCacheSerializerV2 {
    std::function<std::shared_ptr<CachedResponse>(const QString& identifier)> GetEntry;
    std::function<void(const QString& identifier, const std::shared_ptr<CachedResponse>& entry)> PutEntry;
};

/// The client's side of the cache protocol: fresh copies of cacheable answers are stored, and a "CACHE_OK" answer
/// is replaced by the stored copy. A copy is written at the frame's end on the writer's thread, for it is only a
/// copy: a request that names it leaves after it is on disk.
class BrisolCache {
public:
    explicit BrisolCache(IPersistence& persistence) : _persistence(persistence) {}

    /// A fresh copy is stored and returned; for "CACHE_OK" the stored copy (or null); other answers unchanged.
    template <std::derived_from<CachedResponse> T>
    std::shared_ptr<T> DoCache(const std::shared_ptr<T>& response)
    {
        Require(response != nullptr, "Give DoCache an answer");
        if (response->status == "OK" || response->status.isEmpty()) {
            response->ExtraCache(*this);
            PutCacheEntry(response);
            return response;
        }
        if (response->IsCacheOk())
            return GetCacheEntry<T>(response->CacheIdentifier());
        return response;
    }

    template <std::derived_from<CachedResponse> T>
    void PutCacheEntry(const std::shared_ptr<T>& entry)
    {
        const std::type_index type = typeid(*entry);
        if (const auto found = _cacheSerializers.find(type); found != _cacheSerializers.end())
            _persistence.PutSoon(GenerateCacheKey(*entry),
                                 std::make_shared<JsonValue>(found->second->Serialize(entry, *this)));
        else if (const auto proxy = _cacheSerializersV2.find(type); proxy != _cacheSerializersV2.end())
            proxy->second.PutEntry(entry->CacheIdentifier(), entry);
        else
            _persistence.PutSoon(GenerateCacheKey(*entry), entry);
    }

    /// Null when nothing of class T is stored under that identifier.
    template <std::derived_from<CachedResponse> T>
    std::shared_ptr<T> GetCacheEntry(const QString& identifier)
    {
        const std::type_index type = typeid(T);
        if (const auto found = _cacheSerializers.find(type); found != _cacheSerializers.end()) {
            const auto stored = _persistence.Get<JsonValue>(GenerateCacheKey<T>(identifier));
            return stored ? std::dynamic_pointer_cast<T>(found->second->DeSerialize(*stored, *this)) : nullptr;
        }
        if (const auto proxy = _cacheSerializersV2.find(type); proxy != _cacheSerializersV2.end())
            return std::dynamic_pointer_cast<T>(proxy->second.GetEntry(identifier));
        return _persistence.Get<T>(GenerateCacheKey<T>(identifier));
    }

    template <std::derived_from<CachedResponse> T>
    void ClearCacheEntry(const QString& identifier)
    {
        const QString key = GenerateCacheKey<T>(identifier);
        if (_persistence.Contains(key))
            _persistence.Remove(key);
    }

    /// Removes every entry of the cache store, also those of earlier runs.
    void Clear();

    void RegisterCacheSerializer(std::type_index type, std::shared_ptr<CacheSerializer> serializer)
    {
        _cacheSerializers.insert_or_assign(type, std::move(serializer));
    }

    template <class TSerialized, std::derived_from<CachedResponse> TDeserialized>
    void RegisterCacheSerializerV2(std::shared_ptr<ICacheSerializerV2<TSerialized, TDeserialized>> serializer)
    {
        TypeProxyCacheSerializerV2 proxy;
        proxy.GetEntry = [this, serializer](const QString& identifier) -> std::shared_ptr<CachedResponse> {
            const auto stored = _persistence.Get<TSerialized>(GenerateCacheKey<TDeserialized>(identifier));
            return stored ? serializer->Deserialize(stored, *this) : nullptr;
        };
        proxy.PutEntry = [this, serializer](const QString& identifier, const std::shared_ptr<CachedResponse>& entry) {
            const auto typed = std::dynamic_pointer_cast<TDeserialized>(entry);
            _persistence.PutSoon(GenerateCacheKey<TDeserialized>(identifier), serializer->Serialize(typed, *this));
        };
        _cacheSerializersV2.insert_or_assign(std::type_index(typeid(TDeserialized)), std::move(proxy));
    }

    /// "cache_" + the record class's simple name + "_" + the identifier.
    static QString GenerateCacheKey(std::type_index type, const QString& identifier);
    template <class T>
    static QString GenerateCacheKey(const QString& identifier)
    {
        return GenerateCacheKey(typeid(T), identifier);
    }
    static QString GenerateCacheKey(const CachedResponse& entry)
    {
        return GenerateCacheKey(typeid(entry), entry.CacheIdentifier());
    }
    /// The class name without namespaces or template arguments.
    static QString SimpleName(std::type_index type);

private:
    IPersistence& _persistence;
    std::map<std::type_index, std::shared_ptr<CacheSerializer>> _cacheSerializers;
    std::map<std::type_index, TypeProxyCacheSerializerV2> _cacheSerializersV2;
};
