/*
 * Checks what BrisolCache does with a record whose parts say CACHE_OK in place of their content.
 * Each test first stores a full copy in memory, then caches an answer that refers to it by
 * identifier, and reads the result from that same answer, which DoCache changes through the shared
 * pointer.
 */
#include "connector/BrisolCache.h"
#include "connector/MemoryPersistence.h"
#include "connector/wire/records/commerce/CachableCommerceDetails.h"
#include "connector/wire/records/multiplayer/MultiplayerRefreshResponse.h"
#include "support/Testing.h"

TEST(RecordCaching, UnchangedRoomsOfARefreshBecomeTheStoredCopies)
{
    MemoryPersistence store;
    BrisolCache cache(store);
    cache.DoCache(std::make_shared<MultiplayerRoom>(FromJson<MultiplayerRoom>(R"({"id":"b","gameId":"stored"})")));

    const auto refresh = std::make_shared<MultiplayerRefreshResponse>(FromJson<MultiplayerRefreshResponse>(
        R"({"rooms":[{"id":"a","gameId":"fresh"},{"id":"b","status":"CACHE_OK"}],)"
        R"("receivedInvites":{"room":{"id":"b","status":"CACHE_OK"}},"sentInvites":[{"room":null}]})"));
    // Room "b" arrives without a gameId and is filled from the store in both places it appears,
    // while "a" is new and becomes an entry of its own.
    cache.DoCache(refresh);

    ASSERT_EQ(refresh->rooms.size(), 2);
    EXPECT_EQ(refresh->rooms[0]->gameId, "fresh");
    EXPECT_EQ(refresh->rooms[1]->gameId, "stored"); // in the place of the unchanged room
    EXPECT_EQ(refresh->receivedInvites[0].room->gameId, "stored");
    EXPECT_EQ(cache.GetCacheEntry<MultiplayerRoom>("a")->gameId, "fresh");
    EXPECT_NE(cache.GetCacheEntry<MultiplayerRefreshResponse>("MultiplayerRefreshResponse"), nullptr);
}

TEST(RecordCaching, AnUnchangedProductListComesFromTheStoreBeforeTheDetailsAreStored)
{
    MemoryPersistence store;
    BrisolCache cache(store);
    cache.DoCache(std::make_shared<CommerceListProductsResponse>(
        FromJson<CommerceListProductsResponse>(R"({"groupName":"main","products":[{"name":"coins"}]})")));

    const auto details = std::make_shared<CachableCommerceDetails>(FromJson<CachableCommerceDetails>(
        R"({"products":{"status":"CACHE_OK","groupName":"main"},"offers":{"offers":[]}})"));
    // The list is found by its group name: "main" leads to the stored response with its one
    // product, "coins".
    cache.DoCache(details);
    ASSERT_NE(details->products, nullptr);
    EXPECT_EQ(details->ToCommerceDetails().products.size(), 1);
    EXPECT_EQ(details->ToCommerceDetails().products[0].name, "coins");
}
