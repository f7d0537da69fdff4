#include "connector/BrisolCache.h"
#include "connector/wire/records/CacheParts.h"
#include "connector/wire/records/commerce/CommerceListProductsResponse.h"
#include "connector/wire/records/multiplayer/MultiplayerRoom.h"

// Lends the records that cache parts of themselves the cache protocol, as soon as the connector is linked in.

namespace {

template <class T>
bool Lend()
{
    DoCachePart<T>() = [](BrisolCache& cache, const std::shared_ptr<T>& part) { return cache.DoCache(part); };
    return true;
}

const bool lent = Lend<MultiplayerRoom>() && Lend<CommerceListProductsResponse>();

} // namespace
