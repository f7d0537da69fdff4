/*
 * Exercises the picture cache against a fake HTTP client and a fake server clock, so that
 * downloads finish, and days pass, only when a test says so. The fixture puts both fakes into
 * Services and then spawns a fresh cache. A test asks for a picture, finds the request in
 * `http->asked`, settles it with `Answer`, and then looks at the callbacks, the textures held in
 * memory and the files in the cache folder. Several tests destroy the cache and spawn another over
 * the same folder, which shows what survives on file alone.
 */
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Services.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Stage.h"
#include "foundation/ui/images/RemoteImageCache.h"
#include "foundation/ui/neighbours/ServerClock.h"
#include "platform/Http.h"
#include "support/Testing.h"

#include <QBuffer>
#include <QDir>

namespace {

// Leaves each GET open until a test resolves it. The promise handed to the caller and the one kept
// in `asked` share their state, so resolving the kept one reaches the cache.
class FakeHttp : public Http {
public:
    struct Asked {
        QUrl url;
        Promise<HttpAnswer> answer;
    };
    // Entries stay after they are answered, so the size counts the downloads started in the test
    // so far, not the open ones.
    QList<Asked> asked;

    Promise<HttpAnswer> Post(const QUrl&, const QByteArray&, const HttpHeaders&, int) override { return {}; }
    Promise<HttpAnswer> Get(const QUrl& url, const HttpHeaders&, int) override
    {
        asked.append({url, Promise<HttpAnswer>()});
        return asked.last().answer;
    }
};

class FakeServerClock : public ServerClock {
public:
    // Tests move this by whole days. The hour is deliberately not midnight, so a day key that kept
    // the time would show up.
    DateTime now = DateTime(2021, 3, 5, 14, 30, 0, DateTimeKind::Utc);
    DateTime GetServerTime() const override { return now; }
};

// Encodes a one-colour picture. PNG is lossless, so a test can recognise a picture by its exact
// pixel colour, or by an unusual size such as 6 by 3.
QByteArray Png(QColor colour, QSize size = {4, 4})
{
    QImage image(size, QImage::Format_ARGB32);
    // A QImage made from a size starts with undefined pixels, so the fill must come before the
    // save.
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

HttpAnswer Ok(const QByteArray& body)
{
    HttpAnswer answer;
    answer.status = 200;
    answer.body = body;
    return answer;
}

class ImageCache : public testing::Test {
protected:
    void SetUp() override
    {
        // The fakes go in before the cache is spawned, so it cannot pick up other services as it
        // starts. Services receives the only shared pointer, and the fixture keeps plain pointers
        // that own nothing. The reference casts throw if the service handed back is not the fake.
        http = &dynamic_cast<FakeHttp&>(Services::Provide<Http>(std::make_shared<FakeHttp>()));
        clock = &dynamic_cast<FakeServerClock&>(Services::Provide<ServerClock>(std::make_shared<FakeServerClock>()));
        cache = Spawn<RemoteImageCache>(Stage::At(Layer::Managers));
    }

    /// Answers the oldest open request.
    void Answer(const HttpAnswer& answer)
    {
        // `Get` appends, so the first pending entry is the oldest. With nothing pending, the call
        // only runs the frames.
        for (FakeHttp::Asked& asked : http->asked)
            if (asked.answer.IsPending()) {
                asked.answer.Resolve(HttpAnswer(answer));
                break;
            }
        // The checks after an answer rely on these frames: by their end the cache has decoded the
        // picture, stored it and called back.
        RunFrames(2);
    }

    // Shares its name with the `Files` helpers. `Files::Read` still finds those, because a name
    // before `::` is looked up among namespaces and types only, not functions. Tests that compare
    // the whole list need the folder to be empty when they begin.
    static QStringList Files() { return QDir(RemoteImageCache::Folder()).entryList(QDir::Files); }

    FakeHttp* http = nullptr;
    FakeServerClock* clock = nullptr;
    RemoteImageCache* cache = nullptr;
};

const QString Url = "https://pics.example.com/users/ana.png";

} // namespace

TEST_F(ImageCache, NamesKeysAndFilesByAddressAndServerDay)
{
    // The time of day is dropped: 14:30 becomes T00-00-00, so all asks within one server day share
    // a key.
    const QString day = RemoteImageCache::DayKey(clock->now);
    EXPECT_EQ(day, "2021-03-05T00-00-00");
    const QString key = RemoteImageCache::CacheKey(Url, day);
    // Slashes turn into underscores and a question mark joins the day to the address. The next
    // case shows that a space is removed, not replaced.
    EXPECT_EQ(key, "https:__pics.example.com_users_ana.png?2021-03-05T00-00-00");
    EXPECT_EQ(RemoteImageCache::CacheKey("https://a.b/c d.png", day), "https:__a.b_cd.png?2021-03-05T00-00-00");
    // The colon becomes a dash and the question mark a plus, two characters that Windows does not
    // allow in file names. The extension is added after the day, even though the address already
    // ends in one.
    EXPECT_EQ(RemoteImageCache::FileName(key), "https-__pics.example.com_users_ana.png+2021-03-05T00-00-00.png");
    EXPECT_TRUE(QDir(RemoteImageCache::Folder()).exists());
    EXPECT_EQ(RemoteImageCache::Instance(), cache);
}

TEST_F(ImageCache, TwoAsksInOneFrameShareOneDownloadAndTheFileServesTheNextRun)
{
    TexturePtr first, second;
    // A null result means that the picture is not at hand yet and will come through the callback.
    EXPECT_EQ(cache->GetImage(Url, [&](const TexturePtr& t) { first = t; }), nullptr);
    EXPECT_EQ(cache->GetImage(Url, [&](const TexturePtr& t) { second = t; }), nullptr);
    // The second ask joins the download that the first one started.
    ASSERT_EQ(http->asked.size(), 1);
    EXPECT_EQ(http->asked[0].url, QUrl(Url));

    const QByteArray bytes = Png(Qt::red, {6, 3});
    Answer(Ok(bytes));
    ASSERT_TRUE(first);
    // Both callbacks receive the same texture object, not two decoded copies.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->Size(), QSize(6, 3));
    EXPECT_FALSE(first->Url().isEmpty());
    EXPECT_EQ(cache->GetImage(Url), first); // from memory, no new download
    ASSERT_EQ(Files().size(), 1);
    EXPECT_EQ(Files::Read(RemoteImageCache::Folder() + Files()[0]), bytes); // as received

    // A new cache finds the file and needs no download.
    Destroy(cache);
    // The frame lets the destruction finish before another cache takes over the folder.
    RunFrames();
    auto* next = Spawn<RemoteImageCache>(Stage::At(Layer::Managers));
    const TexturePtr stored = next->GetImage(Url);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Size(), QSize(6, 3));
    // Still the one request from the first cache, so the second picture came from the file.
    EXPECT_EQ(http->asked.size(), 1);
}

TEST_F(ImageCache, AWaiterGivesUpAfterThirtySecondsAndFailuresCallNoOne)
{
    // Each callback adds its own weight, so the total tells who was called: 1 is the downloader,
    // 100 the waiter and 1000 an ask whose download failed.
    int calls = 0;
    cache->GetImage(Url, [&](const TexturePtr&) { ++calls; });
    cache->GetImage(Url, [&](const TexturePtr&) { calls += 100; });
    // One second past the waiter's limit, while the download itself is still open.
    RunSeconds(31);
    Answer(Ok(Png(Qt::blue)));
    EXPECT_EQ(calls, 1); // only the downloader's own callback

    // A failed or undecodable download removes the entry and calls nobody; the next ask tries again.
    const QString other = "https://pics.example.com/other.png";
    cache->GetImage(other, [&](const TexturePtr&) { calls += 1000; }, true);
    HttpAnswer missing;
    missing.status = 404;
    Answer(missing);
    cache->GetImage(other, [&](const TexturePtr&) { calls += 1000; });
    // The status is 200 here, so it is the decoding that fails, not the request.
    Answer(Ok("not a picture"));
    EXPECT_EQ(calls, 1);
    // One request for the first address and two for the other, as each failure left the way open
    // for a new try.
    EXPECT_EQ(http->asked.size(), 3);
    EXPECT_EQ(cache->GetImage(other), nullptr);
    EXPECT_EQ(http->asked.size(), 4);
}

TEST_F(ImageCache, FetchesOnlyWebAddresses)
{
    int calls = 0;
    for (const QString& url :
         {"file:///etc/passwd", "/home/player/secret.png", "ftp://pics.example.com/a.png", "javascript:alert(1)", ""})
        EXPECT_EQ(cache->GetImage(url, [&](const TexturePtr&) { ++calls; }), nullptr) << url;
    RunFrames(3);
    EXPECT_TRUE(http->asked.isEmpty());
    EXPECT_EQ(calls, 0);
    // The refused addresses leave no entry behind in memory either.
    EXPECT_EQ(cache->MemoryCount(), 0);
}

TEST_F(ImageCache, AForcedUpdateGivesNothingAndDownloadsAgain)
{
    cache->GetImage(Url);
    Answer(Ok(Png(Qt::red)));
    ASSERT_TRUE(cache->GetImage(Url));
    TexturePtr fresh;
    // The third argument forces the update. The picture is in memory, as the ask just before
    // proved, yet the result is null and a second request starts.
    EXPECT_EQ(cache->GetImage(Url, [&](const TexturePtr& t) { fresh = t; }, true), nullptr);
    ASSERT_EQ(http->asked.size(), 2);
    Answer(Ok(Png(Qt::green)));
    ASSERT_TRUE(fresh);
    // The first download was red, so green proves that the callback got the new picture and not
    // the remembered one.
    EXPECT_EQ(fresh->Image().pixelColor(0, 0), QColor(Qt::green));
}

TEST_F(ImageCache, MemoryIsBoundedAndThePlayersOwnPictureStays)
{
    // The fourth argument marks the picture as the player's own. Later asks leave it out, and the
    // mark still holds.
    cache->GetImage("https://pics.example.com/me.png", {}, false, true);
    Answer(Ok(Png(Qt::yellow)));
    const TexturePtr mine = cache->GetImage("https://pics.example.com/me.png");
    // Holding the pointers keeps the texture objects alive, so `IsReleased` can be asked after the
    // cache has let go of them.
    QList<TexturePtr> others;
    for (int i = 0; i < 30; ++i) {
        const QString url = Format("https://pics.example.com/{0}.png", i);
        cache->GetImage(url, [&](const TexturePtr& t) { others.append(t); });
        Answer(Ok(Png(Qt::gray)));
        EXPECT_LE(cache->MemoryCount(), cache->MemoryCacheSize);
    }
    ASSERT_EQ(others.size(), 30);
    EXPECT_FALSE(mine->IsReleased());
    EXPECT_TRUE(others[0]->IsReleased()); // the oldest went first
    EXPECT_FALSE(others[29]->IsReleased());
    // The player's own picture takes one of the places, which leaves one fewer for the others.
    EXPECT_EQ(std::count_if(others.begin(), others.end(), [](const TexturePtr& t) { return !t->IsReleased(); }),
              cache->MemoryCacheSize - 1);

    // A picture that left memory comes back from its file, without a download.
    const qsizetype before = http->asked.size();
    const TexturePtr again = cache->GetImage("https://pics.example.com/0.png");
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->IsReleased());
    EXPECT_EQ(http->asked.size(), before);
    // Bringing a picture back from its file keeps to the same bound as a download does.
    EXPECT_LE(cache->MemoryCount(), cache->MemoryCacheSize);
}

TEST_F(ImageCache, ANewServerDayReplacesYesterdaysPictureButNotThePlayersOwn)
{
    const QString mine = "https://pics.example.com/me.png";
    cache->GetImage(Url);
    Answer(Ok(Png(Qt::red)));
    cache->GetImage(mine, {}, false, true);
    Answer(Ok(Png(Qt::yellow)));
    const TexturePtr yesterday = cache->GetImage(Url);
    const TexturePtr myYesterday = cache->GetImage(mine);
    ASSERT_EQ(Files().size(), 2);

    clock->now = clock->now.AddDays(1);
    EXPECT_EQ(cache->GetImage(Url), nullptr);
    // The old picture is released by the ask itself, before the new one has arrived.
    EXPECT_TRUE(yesterday->IsReleased());
    Answer(Ok(Png(Qt::blue)));
    EXPECT_TRUE(Files().contains(
        RemoteImageCache::FileName(RemoteImageCache::CacheKey(Url, RemoteImageCache::DayKey(clock->now)))));
    EXPECT_FALSE(Files().contains(RemoteImageCache::FileName(RemoteImageCache::CacheKey(Url, "2021-03-05T00-00-00"))));

    // The player's own current picture is neither released nor deleted, even by RemoveImage.
    clock->now = clock->now.AddDays(-1);
    // With the clock back on the first day, the key for this address is again the one its picture
    // was stored under.
    cache->RemoveImage(mine);
    EXPECT_FALSE(myYesterday->IsReleased());
    EXPECT_TRUE(Files().contains(RemoteImageCache::FileName(RemoteImageCache::CacheKey(mine, "2021-03-05T00-00-00"))));
}

TEST_F(ImageCache, AnUndecodableFileCountsAsNotCached)
{
    const QString key = RemoteImageCache::CacheKey(Url, "2021-03-05T00-00-00");
    // Written under exactly the name the cache will look for, so the file is found and fails only
    // when decoded.
    ASSERT_TRUE(Files::Write(RemoteImageCache::Folder() + RemoteImageCache::FileName(key), "broken bytes"));
    EXPECT_EQ(cache->GetImage(Url), nullptr);
    ASSERT_EQ(http->asked.size(), 1);
    const QByteArray good = Png(Qt::red);
    Answer(Ok(good));
    ASSERT_TRUE(cache->GetImage(Url));
    // The good download has replaced the broken file under the same name.
    EXPECT_EQ(Files::Read(RemoteImageCache::Folder() + RemoteImageCache::FileName(key)), good);
}

TEST_F(ImageCache, PrunesOldDaysFilesBeyondTheFileBound)
{
    // Two old files and the new download make three, one over the bound. Both old ones go, not
    // just the one in excess.
    cache->FileCacheSize = 2;
    for (const QString& name : {"a+2021-03-01T00-00-00.png", "b+2021-03-02T00-00-00.png"})
        ASSERT_TRUE(Files::Write(RemoteImageCache::Folder() + name, Png(Qt::red)));
    // Clock and the server clock are separate sources of time, so this puts Clock on the same day
    // as the fake server.
    Clock::UseVirtualTime(DateTime(2021, 3, 5, 12, 0, 0, DateTimeKind::Utc));
    cache->GetImage(Url);
    Answer(Ok(Png(Qt::red)));
    EXPECT_EQ(Files(), QStringList{RemoteImageCache::FileName(RemoteImageCache::CacheKey(Url, "2021-03-05T00-00-00"))});
}

TEST_F(ImageCache, APictureOnTheGamesServerIsKeptWhateverPortItWasGivenWithAndFetchedFromThisRunsServer)
{
    RemoteImageCache::SetPictureServer("http://127.0.0.1:5000/");
    const TexturePtr none = cache->GetImage("http://127.0.0.1:4000/images/ab12", {}, false, true);
    EXPECT_EQ(none, nullptr);
    ASSERT_EQ(http->asked.size(), 1);
    // The port in the address was 4000. The request goes to the server set above, with only the
    // path kept.
    EXPECT_EQ(http->asked[0].url, QUrl("http://127.0.0.1:5000/images/ab12"));
    Answer(Ok(Png(Qt::green)));
    // The name is built from the path alone, so no host or port can make two files of one picture.
    EXPECT_EQ(Files(), QStringList({"images_ab12+2021-03-05T00-00-00.png"}));

    // The server's next start takes another port: the picture is the same one, in memory and on file.
    RemoteImageCache::SetPictureServer("http://127.0.0.1:6000/");
    EXPECT_TRUE(cache->GetImage("http://127.0.0.1:6000/images/ab12"));
    Destroy(cache);
    RunFrames();
    auto* next = Spawn<RemoteImageCache>(Stage::At(Layer::Managers));
    // The address says port 5000 while the server is now on 6000, and the file is found all the
    // same.
    EXPECT_TRUE(next->GetImage("http://127.0.0.1:5000/images/ab12"));
    EXPECT_EQ(http->asked.size(), 1);

    // A picture elsewhere is fetched where it is.
    next->GetImage(Url);
    ASSERT_EQ(http->asked.size(), 2);
    EXPECT_EQ(http->asked[1].url, QUrl(Url));
}

TEST_F(ImageCache, APictureReadAheadIsDecodedOffTheMainThreadAndServedFromMemory)
{
    cache->GetImage(Url);
    Answer(Ok(Png(Qt::green, {5, 7})));
    Destroy(cache);
    RunFrames();
    auto* next = Spawn<RemoteImageCache>(Stage::At(Layer::Managers));
    next->ReadAhead(Url);
    // The worker read the file: gone now, the picture is still served, and no download starts.
    RunFrames();
    ASSERT_EQ(Files().size(), 1);
    // With the file gone before the ask, the picture can come only from what was read ahead.
    ASSERT_TRUE(QFile::remove(RemoteImageCache::Folder() + Files()[0]));
    const TexturePtr stored = next->GetImage(Url);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Size(), QSize(5, 7));
    EXPECT_EQ(http->asked.size(), 1);
    EXPECT_EQ(next->GetImage(Url), stored);

    // A picture with no file, or one already in memory, is not read again.
    next->ReadAhead("https://pics.example.com/nobody.png");
    next->ReadAhead(Url);
    // The same object as before, so neither call replaced the entry in memory.
    EXPECT_EQ(next->GetImage(Url), stored);
}
