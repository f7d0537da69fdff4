/*
 * These tests check a cache of server answers that is kept in memory and in encrypted files.
 * `DoCache` decides by the answer's status: a fresh answer is stored and returned, CACHE_OK is
 * exchanged for the stored copy, and an error passes through without touching it. A second store
 * on the same folder plays the next run of the program, so what it finds must have been kept
 * outside the first cache object.
 */
#include "FakeServer.h"
#include "connector/BrisolCache.h"
#include "connector/FilePersistence.h"
#include "engine/core/Files.h"
#include "support/Testing.h"

#include <QFile>

namespace {

// `status` steers what the cache does with the shelf; the cache key is the same "v1" for every
// shelf made here.
std::shared_ptr<Shelf> MakeShelf(const QString& id, QString status, QStringList items = {})
{
    auto shelf = std::make_shared<Shelf>();
    shelf->id = id;
    shelf->status = std::move(status);
    shelf->items = std::move(items);
    shelf->cacheKey = "v1";
    return shelf;
}

/// Keeps a shelf as its list of items only, to show that registered serializers take part.
class ItemsOnly : public ICacheSerializerV2<QStringList, Shelf> {
public:
    // Id, status and cache key are dropped, so a shelf read back through this serializer has only
    // its items.
    std::shared_ptr<QStringList> Serialize(const std::shared_ptr<Shelf>& entry, BrisolCache&) override
    {
        return std::make_shared<QStringList>(entry->items);
    }
    std::shared_ptr<Shelf> Deserialize(const std::shared_ptr<QStringList>& stored, BrisolCache&) override
    {
        auto shelf = std::make_shared<Shelf>();
        shelf->items = *stored;
        return shelf;
    }
};

class Cache : public ::testing::Test {
protected:
    // Each call opens the same folder with the same key and IV; with others, the files could not
    // be read back.
    FilePersistence Store() const
    {
        return FilePersistence(folder, TestSecrets().SharedKeyBytes(), TestSecrets().StoreIvBytes());
    }
    // The order of these members matters: `Store()` reads `folder`, and `cache` is built on
    // `store`, and members are initialised from top to bottom.
    QString folder = TemporaryFolder();
    FilePersistence store = Store();
    BrisolCache cache{store};
};

} // namespace

TEST_F(Cache, FreshCopiesAreStoredAndCacheOkGivesThemBack)
{
    EXPECT_EQ(BrisolCache::GenerateCacheKey<Shelf>("Shelf_3"), "cache_Shelf_Shelf_3");

    // Without a status the answer counts as fresh.
    const auto fresh = FromJson<std::shared_ptr<Shelf>>(R"({"id":"3","items":["tile"],"cacheKey":"v1"})");
    EXPECT_EQ(fresh->status, "");
    // The very same object is handed back, not a copy.
    EXPECT_EQ(cache.DoCache(fresh), fresh);

    // A miss: nothing is stored under this id.
    EXPECT_EQ(cache.DoCache(MakeShelf("4", "CACHE_OK")), nullptr);

    // A hit, in this run and in the next.
    EXPECT_EQ(cache.DoCache(MakeShelf("3", "CACHE_OK")), fresh);
    FilePersistence nextRun = Store();
    BrisolCache nextCache(nextRun);
    const auto stored = nextCache.DoCache(MakeShelf("3", "CACHE_OK"));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->items, QStringList{"tile"});

    // The request names the copy it holds.
    ShelfRequest request;
    // The key of the held copy goes into the request, so the server can tell whether that copy is
    // still current.
    request.CopyCacheKeys(nextCache.GetCacheEntry<Shelf>("Shelf_3"));
    EXPECT_EQ(request.cacheKey, "v1");
}

TEST_F(Cache, AFreshCopyIsWrittenByTheWriterAtTheFramesEndNotWhileTheAnswerIsHandled)
{
    const auto fresh = MakeShelf("5", "OK", {"tile"});
    cache.DoCache(fresh);
    const QString path = store.BasePath() + "/" + BrisolCache::GenerateCacheKey<Shelf>("Shelf_5");
    EXPECT_FALSE(QFile::exists(path)) << "written while the answer was handled";
    // Readers need not wait for the file: the object is already served from memory.
    EXPECT_EQ(cache.GetCacheEntry<Shelf>("Shelf_5"), fresh);

    Files::WriteWaiting(); // as the frame ends
    Files::Settle();
    EXPECT_TRUE(QFile::exists(path));
    // A new store and cache, so the shelf can come only from the file and not from memory.
    FilePersistence nextRun = Store();
    const auto stored = BrisolCache(nextRun).GetCacheEntry<Shelf>("Shelf_5");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->items, QStringList{"tile"});
}

TEST_F(Cache, OtherStatusesAndOtherClassesLeaveTheCopyAlone)
{
    cache.DoCache(MakeShelf("3", "OK", {"kept"}));
    const auto refused = MakeShelf("3", "ERROR", {"wrong"});
    EXPECT_EQ(cache.DoCache(refused), refused);
    EXPECT_EQ(cache.GetCacheEntry<Shelf>("Shelf_3")->items, QStringList{"kept"});

    auto drawer = std::make_shared<Drawer>();
    // A drawer with id 3 has the identifier "Shelf_3" as well; the class name in the generated key
    // is what keeps the two entries apart.
    drawer->id = "3";
    drawer->items = {"drawer"};
    cache.DoCache(drawer); // same identifier, another class
    EXPECT_EQ(cache.GetCacheEntry<Shelf>("Shelf_3")->items, QStringList{"kept"});
    EXPECT_EQ(cache.GetCacheEntry<Drawer>("Shelf_3")->items, QStringList{"drawer"});

    cache.ClearCacheEntry<Drawer>("Shelf_3");
    EXPECT_EQ(cache.GetCacheEntry<Drawer>("Shelf_3"), nullptr);
}

TEST_F(Cache, ClearRemovesEntriesOfEarlierRuns)
{
    {
        // Stored through another cache on the same folder, so `cache` itself has never handled
        // shelf 1 when it is told to clear.
        FilePersistence earlier = Store();
        BrisolCache(earlier).DoCache(MakeShelf("1", "OK"));
    }
    cache.DoCache(MakeShelf("2", "OK"));
    EXPECT_EQ(store.Keys().size(), 2);
    cache.Clear();
    EXPECT_TRUE(PersistenceFactory::Create(folder, TestSecrets())->Keys().isEmpty());
}

TEST_F(Cache, RegisteredSerializersStoreTheirOwnForm)
{
    cache.RegisterCacheSerializerV2<QStringList, Shelf>(std::make_shared<ItemsOnly>());
    cache.DoCache(MakeShelf("5", "OK", {"a", "b"}));
    // Reading the entry as a plain list through a separate store shows that the serializer's form
    // was kept, not a whole shelf.
    EXPECT_EQ(Store().Get<QStringList>("cache_Shelf_Shelf_5") != nullptr, true);
    const auto back = cache.GetCacheEntry<Shelf>("Shelf_5");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->items, (QStringList{"a", "b"}));
}
