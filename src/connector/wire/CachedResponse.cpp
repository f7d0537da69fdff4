/*
 * Refuses to name a key-and-timestamp entry, throwing an Exception instead.
 */
#include "connector/wire/CachedResponse.h"

#include "engine/core/Faults.h"

QString CacheEntryForRequest::CacheIdentifier() const
{
    throw Exception("A cache entry sent inside a request has no cache identifier");
}
