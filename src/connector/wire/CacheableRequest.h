#pragma once

#include "connector/wire/CachedResponse.h"
#include "connector/wire/Request.h"

#include <concepts>

/// A request whose answer may be the client's cached copy: it names the copy it holds.
template <std::derived_from<CachedResponse> T>
class CacheableRequest : public Request<T> {
public:
    QString status;
    QString cacheKey;
    QString cacheTimestamp;

    /// Names the stored copy, when there is one.
    CacheableRequest& CopyCacheKeys(const std::shared_ptr<T>& cached)
    {
        if (cached) {
            cacheKey = cached->cacheKey;
            cacheTimestamp = cached->cacheTimestamp;
        }
        return *this;
    }

    void Members(JsonMembers& member) override
    {
        RequestBase::Members(member);
        member("status", status);
        member("cacheKey", cacheKey);
        member("cacheTimestamp", cacheTimestamp);
    }
};
