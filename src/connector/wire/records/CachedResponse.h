#pragma once

#include "connector/wire/records/Response.h"

namespace wire {

class BrisolCache;

/// The base of every answer that the response cache keeps. The cache key and time stamp are the server's version
/// stamp of this copy; the request sends them back so that the server may answer "CACHE_OK" for an unchanged copy.
struct CachedResponse : Response {
    QString cacheKey;
    QString cacheTimestamp;

    // A record read without a "status" member counts as a fresh copy, so the status starts empty rather than null.
    CachedResponse() { status = QLatin1String(""); }

    /// Names the stored copy; not written to JSON.
    virtual QString CacheIdentifier() const = 0;
    /// Runs before the record is stored, for records that cache parts of themselves.
    virtual void ExtraCache(BrisolCache&) {}
    bool IsCacheOk() const { return status == QLatin1String("CACHE_OK"); }

    void Members(JsonMembers& member) override
    {
        Response::Members(member);
        member("cacheKey", cacheKey);
        member("cacheTimestamp", cacheTimestamp);
    }
};

} // namespace wire
