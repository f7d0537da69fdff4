#pragma once

#include "connector/wire/records/Response.h"

#include <QString>

class BrisolCache;

/// An answer the client keeps in its response cache. The server answers "CACHE_OK" when the copy the request named
/// by its cache key is still current.
struct CachedResponse : Response {
    QString cacheKey;
    QString cacheTimestamp;

    CachedResponse() { status = ""; } // read without a "status", a copy counts as fresh

    /// Names this copy within its class; not written.
    virtual QString CacheIdentifier() const = 0;
    /// Runs before the record is stored, to cache parts of it on their own.
    virtual void ExtraCache(BrisolCache& cache) { (void)cache; }
    bool IsCacheOk() const { return status == "CACHE_OK"; }

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("cacheKey", cacheKey);
        member("cacheTimestamp", cacheTimestamp);
    }
};

/// Only the cache key and timestamp of one entry, sent inside a request.
struct CacheEntryForRequest : CachedResponse {
    QString CacheIdentifier() const override;
};
