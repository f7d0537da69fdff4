/*
 * Checks how cross promotion reads a campaign, picks the game to show and keeps downloaded
 * pictures, with no test having to wait. Campaign JSON goes through PromoHappening into
 * CampaignData and from there into a CrossPromoModel, which is asked for a status and told of each
 * showing. The model's time moves only when a test changes the HandClock it shares, and downloads
 * given to HeldDownloader end only when the test settles their promise. The cache tests set a
 * temporary profile folder before they create a cache, so that its files land there.
 */
#include "connector/MemoryPersistence.h"
#include "crosspromo/AssetManagerApi.h"
#include "crosspromo/CampaignData.h"
#include "crosspromo/CrossPromoModel.h"
#include "crosspromo/CrossPromoTesting.h"
#include "engine/core/Files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

using namespace CrossPromo;

namespace {

/// The test's clock, moved by hand.
class HandClock : public IDateTime {
public:
    DateTime UtcNow() const override { return now; }
    // Public so that a test can move it; the model holds the same object and sees the change the
    // next time it asks.
    DateTime now = TestStartTime;
};

// A model with its own clock and store, running one campaign under the id "a", by which the tests
// look up its statistics. Another model given the same store reads back what this one wrote.
struct ModelOf {
    std::shared_ptr<HandClock> clock = std::make_shared<HandClock>();
    std::shared_ptr<MemoryPersistence> store = std::make_shared<MemoryPersistence>();
    CrossPromoModel model;

    explicit ModelOf(const QString& json)
    {
        model.Init(clock, store);
        model.SetCampaign(CampaignData(PromoHappening("a", 1, json)));
    }
    PlacementStatus Status(const QString& placement = "zuno_xpromo")
    {
        // Asking counts no impression, yet it can change the statistics: once a capping window has
        // run out, this call starts the counts again.
        return std::get<0>(model.GetPlacementStatusAndAssets(UnitType::Interstitial, placement, Locale::English));
    }
    GameId Shown()
    {
        auto [status, game, asset] =
            model.GetPlacementStatusAndAssets(UnitType::Interstitial, "zuno_xpromo", Locale::English);
        // Only a Ready placement is reported as shown, so a Paced or Capped one gains no
        // impression. The game is returned either way.
        if (status == PlacementStatus::Ready)
            model.UpdateShown(game, UnitType::Interstitial, "zuno_xpromo", Locale::English);
        return game;
    }
};

AssetHandlers Handlers()
{
    return {{AssetType::Image, std::make_shared<ImageAssetHandler>()},
            {AssetType::Text, std::make_shared<TextAssetHandler>()}};
}

AssetPtr CreateAsset(const QString& url, FileType type)
{
    return AssetManagerUtils::CreateAsset(url, type, Handlers());
}

/// Downloads that end when the test says so.
class HeldDownloader : public IAssetDownloader {
public:
    // Keeps one copy of the promise and returns another. The test settles the kept one and the
    // cache reacts, which relies on the copies sharing one state.
    Promise<void> Download(const AssetPtr& asset, const AssetHandler& handler) override
    {
        QString message;
        EXPECT_TRUE(handler.ValidateType(*asset, message)) << message;
        held.append({asset, Promise<void>()});
        return held.last().second;
    }
    // In order of request, so held[1] is the second download. An answer from memory or disk adds
    // nothing, which lets the tests read the size as the number of downloads started.
    QList<std::pair<AssetPtr, Promise<void>>> held;
};

} // namespace

TEST(Campaign, TheJsonBecomesTheCampaignWithItsWindowsPicturesAndLanguages)
{
    struct Row {
        QString timeUnit;
        double minutes;
        CappingTimeUnit unit;
        quint16 paced;
    };
    // Minutes lose their fraction: 2.9 becomes 2 and 0.5 becomes 0. The unit is matched by exact
    // case, so "day" gives Day while "Day" falls back to Hour.
    for (const Row& row : {Row{"day", 2.9, CappingTimeUnit::Day, 2}, Row{"Day", 0.5, CappingTimeUnit::Hour, 0},
                           Row{"hour", 10, CappingTimeUnit::Hour, 10}, Row{"", 0, CappingTimeUnit::Hour, 0}}) {
        const CampaignData campaign(
            PromoHappening("a", 1,
                           PromoJson("p", R"({"active":true,"minutes":)" + QString::number(row.minutes) + "}",
                                     R"({"active":true,"impressions":3,"timeUnit":")" + row.timeUnit + R"("})")));
        const auto placement = campaign.GetPlacement(UnitType::Interstitial, "p");
        ASSERT_TRUE(placement);
        EXPECT_EQ(placement->Capping.TimeUnit, row.unit) << row.timeUnit;
        EXPECT_EQ(placement->Pacing.Minutes, row.paced) << row.minutes;
        EXPECT_EQ(placement->Capping.Impressions, 3);
    }
    const CampaignData campaign(PromoHappening("a", 1, PromoJson()));
    EXPECT_EQ(campaign.CrossPromoteTo.size(), 2);
    EXPECT_EQ(campaign.GetGameIdsForPlacement(UnitType::Interstitial, "zuno_xpromo"),
              (QList<GameId>{GameId::Wordmere(), GameId::Crossquill()}));
    const auto asset = campaign.GetAsset(GameId::Crossquill(), UnitType::Interstitial, Locale::English);
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->CreativeImageUrl, "https://127.0.0.1/cq-creative.png");
    EXPECT_EQ(asset->TitleText, "Play Crossquill");
    // A language without its own asset is answered with no; the English one does not stand in for
    // it.
    EXPECT_FALSE(campaign.HasAsset(GameId::Crossquill(), UnitType::Interstitial, Locale::German));
    // Assets of the games that list any of the placements, in campaign order, filtered by the predicate.
    EXPECT_TRUE(campaign.FindAssets(UnitType::Interstitial, {"elsewhere"}, {}).isEmpty());
    // One matching placement is enough: "elsewhere" alone finds nothing, but beside "zuno_xpromo"
    // it does not hold the games back.
    const QList<AssetData> found = campaign.FindAssets(UnitType::Interstitial, {"elsewhere", "zuno_xpromo"}, {});
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[1].TitleText, "Play Crossquill");
    EXPECT_TRUE(campaign
                    .FindAssets(GameId::Wordmere(), UnitType::Interstitial, {"zuno_xpromo"},
                                [](const AssetData& a) { return a.AssetLocale == Locale::German; })
                    .isEmpty());
    EXPECT_TRUE(campaign.FindAssets(UnitType::Banner, {"zuno_xpromo"}, {}).isEmpty());
    const GameCreativeData* wordmere = campaign.GameCreatives.find(GameId::Wordmere());
    ASSERT_TRUE(wordmere);
    EXPECT_EQ(wordmere->GetAllEligiblePlacements(), QStringList{"zuno_xpromo"}) << "its one creative";
    EXPECT_TRUE(GameCreativeData().GetAllEligiblePlacements().isEmpty());
    EXPECT_EQ(campaign.GetUserAttributionUrl(GameId::Wordmere(), UnitType::Interstitial), "https://127.0.0.1/track/wm");
    // The end is seven days after a start one minute ago. Exact equality needs Clock::UtcNow() to
    // stand still between building the campaign and this line.
    EXPECT_EQ(campaign.EndTimeUtc, Clock::UtcNow().AddSeconds(-60).AddDays(7));
}

TEST(Campaign, TheRunningCampaignOfHighestPriorityIsChosenAndABrokenOneIsPassedOver)
{
    using CorvaneApi::Happenings::HappeningData;
    const QString twice = PromoJson("zuno_xpromo", "", "", R"(,{"gameId":"wordmere"})");
    QStringList skipped;
    // A repeated game, malformed JSON and two languages that both read as English are each skipped.
    const QString twoEnglish =
        QString(PromoJson()).replace(R"("localisedAssets":[)", R"("localisedAssets":[{"locale":"en-GB"},)");
    for (const QString& broken : {QString("{\"campaign\": [1,"), twice, twoEnglish}) {
        // The broken campaign has priority 9 against 5, so it would win if it were not passed
        // over. One callback in each of the three rounds makes the three entries counted below.
        QList<HappeningData> list{PromoHappening("low", 5, PromoJson()), PromoHappening("broken", 9, broken)};
        const auto chosen = ChooseCurrentCampaign(list, [&](const QString& why) { skipped.append(why); });
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->UniqueId, "low");
    }
    EXPECT_EQ(skipped.size(), 3);

    QList<HappeningData> list{PromoHappening("low", 5, PromoJson()), PromoHappening("high", 9, PromoJson())};
    EXPECT_EQ(ChooseCurrentCampaign(list)->UniqueId, "high");
    // Priority 99 does not help a happening of another base type: with nothing else in the list,
    // the choice is empty.
    ScheduledHappeningInstance event;
    event.BaseType = "gameEvent";
    event.Priority = 99;
    list = {HappeningData(event)};
    EXPECT_FALSE(ChooseCurrentCampaign(list));
}

TEST(CrossPromoModel, PacingHoldsForItsMinutesAndCappingUntilAWindowAfterTheLatestImpression)
{
    ModelOf paced(PromoJson("zuno_xpromo", R"({"active":true,"minutes":10})"));
    EXPECT_EQ(paced.Status(), PlacementStatus::Ready);
    paced.Shown();
    // The limit still belongs to the pause: after exactly 10 minutes the placement is Paced, and
    // one second later it is Ready.
    paced.clock->now = paced.clock->now.AddMinutes(10);
    EXPECT_EQ(paced.Status(), PlacementStatus::Paced);
    paced.clock->now = paced.clock->now.AddSeconds(1);
    EXPECT_EQ(paced.Status(), PlacementStatus::Ready);

    ModelOf capped(PromoJson("zuno_xpromo", "", R"({"active":true,"impressions":3,"timeUnit":"day"})"));
    // The clock stands still here, so the three impressions share one moment and the day's window
    // runs from it.
    for (int shown = 0; shown < 3; ++shown) {
        EXPECT_EQ(capped.Status(), PlacementStatus::Ready);
        capped.Shown();
    }
    // The edge differs from that of pacing: 23 hours on, the cap holds, and at exactly 24 hours it
    // is lifted.
    capped.clock->now = capped.clock->now.AddHours(23);
    EXPECT_EQ(capped.Status(), PlacementStatus::Capped);
    capped.clock->now = capped.clock->now.AddHours(1);
    EXPECT_EQ(capped.Status(), PlacementStatus::Ready);
    // Nothing was shown after the window ended, so the zero comes from the Status() call just
    // before.
    const auto& placements = capped.model.Statistics()._campaigns.find("a")->_placements;
    EXPECT_EQ(placements.first()._impressions, 0); // the counts started again

    // Two an hour, every 50 minutes: capped until an hour after the second.
    ModelOf hourly(PromoJson("zuno_xpromo", "", R"({"active":true,"impressions":2,"timeUnit":"hour"})"));
    hourly.Shown();
    // The impressions fall at minutes 0 and 50. At minute 109 the second is 59 minutes old and the
    // cap holds; at 110 it is lifted. A window measured from the first would have ended at 60.
    hourly.clock->now = hourly.clock->now.AddMinutes(50);
    hourly.Shown();
    hourly.clock->now = hourly.clock->now.AddMinutes(59);
    EXPECT_EQ(hourly.Status(), PlacementStatus::Capped);
    hourly.clock->now = hourly.clock->now.AddMinutes(1);
    EXPECT_EQ(hourly.Status(), PlacementStatus::Ready);

    // Paced first: the capping counts are left alone.
    ModelOf both(PromoJson("zuno_xpromo", R"({"active":true,"minutes":5})",
                           R"({"active":true,"impressions":1,"timeUnit":"hour"})"));
    // This one impression reaches the cap of one an hour and also starts the five-minute pause, so
    // two minutes later both limits apply and Paced is the one reported.
    both.Shown();
    both.clock->now = both.clock->now.AddHours(2).AddMinutes(-118); // two minutes on
    EXPECT_EQ(both.Status(), PlacementStatus::Paced);
    EXPECT_EQ(both.model.Statistics()._campaigns.find("a")->_placements.first()._impressions, 1);
}

TEST(CrossPromoModel, GamesTakeTurnsByShareAndPriorityAndEveryShownGameIsCountedAndKept)
{
    ModelOf turns(PromoJson());
    QList<GameId> shown;
    for (int count = 0; count < 4; ++count)
        shown.append(turns.Shown());
    // Two showings each would also fit the same game twice in a row, which the comparison of the
    // first two rules out.
    EXPECT_EQ(shown.count(GameId::Wordmere()), 2);
    EXPECT_EQ(shown.count(GameId::Crossquill()), 2);
    EXPECT_NE(shown[0], shown[1]);

    // A priority higher by more than one always wins.
    ModelOf preferred(QString(PromoJson()).replace(R"("Crossquill","priority":0)", R"("Crossquill","priority":1.5)"));
    // If the replaced text were not found, the games would take turns as above, so three wins in a
    // row also show that the new priority took hold.
    for (int count = 0; count < 3; ++count)
        EXPECT_EQ(preferred.Shown(), GameId::Crossquill());

    // A single candidate that the campaign does not promote still gets a count.
    const QString tilewise = R"({"campaign":{"availablePlacements":{"interstitial":[{"placementId":"solo",)"
                             R"("isActive":true}]},"campaignCreatives":{"games":[{"gameId":"Tilewise",)"
                             R"("interstitialCreatives":{"placements":["solo"],"localisedAssets":[{"locale":"en",)"
                             R"("overlayImage":"wm-overlay","creativeImage":"wm-creative"}]}}]}}})";
    ModelOf single(tilewise);
    // Shown() does not serve here, as it asks for "zuno_xpromo" and this campaign offers only
    // "solo".
    auto [status, game, asset] =
        single.model.GetPlacementStatusAndAssets(UnitType::Interstitial, "solo", Locale::English);
    EXPECT_EQ(status, PlacementStatus::Ready);
    single.model.UpdateShown(game, UnitType::Interstitial, "solo", Locale::English);
    EXPECT_EQ(single.model.Statistics()._campaigns.find("a")->_gameImpressions.value("Tilewise"), 1);

    // What was written is read back by the next run.
    CrossPromoModel next;
    // No campaign is set on this model, so the statistics below can only come from the store.
    // Init() alone has to load them.
    next.Init(turns.clock, turns.store);
    const auto* kept = next.Statistics()._campaigns.find("a");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->_gameImpressions.value("Wordmere") + kept->_gameImpressions.value("Crossquill"), 4);
    EXPECT_EQ(kept->_placements.first()._impressions, 4);

    // An asset without its overlay picture is not shown.
    ModelOf missing(QString(PromoJson())
                        .replace(R"("overlayImage":"cq-overlay")", R"("overlayImage":"none")")
                        .replace(R"("overlayImage":"wm-overlay")", R"("overlayImage":"none")"));
    // Both games lose their overlay, since one left whole would still make the placement Ready.
    EXPECT_EQ(missing.Status(), PlacementStatus::Unknown);
}

TEST(AssetCache, ShortNamesInvalidAddressesAndTheOldestFilesGoingFirst)
{
    // `(?i)` works from where it stands, so the extension matches in either case, and "Hero.PNG"
    // keeps its capitals in the short name.
    const QString pattern = R"([\w-]+\.(?i)(jpg|jpeg|png|tga|exr))";
    struct Row {
        QString url, shortName;
    };
    // A folder named by a lower-case GUID is joined to the file name with a hyphen, which keeps
    // equal names from different folders apart. A query is cut off. With the GUID in capitals only
    // the file name is left.
    for (const Row& row : {Row{"https://cdn.test/a/1b4e28ba-2fa1-41d2-883f-0016d3cca427/Hero.PNG",
                               "1b4e28ba-2fa1-41d2-883f-0016d3cca427-Hero.PNG"},
                           Row{"https://cdn.test/img/hero.png?v=2", "hero.png"},
                           Row{"https://cdn.test/a/1B4E28BA-2FA1-41D2-883F-0016D3CCA427/Hero.PNG", "Hero.PNG"}})
        EXPECT_EQ(DiskPersistence::ShortenAndSanitizeFileName(row.url, pattern), row.shortName) << row.url;

    // The only ".png" in this address stands in the host name, yet the asset is typed as an image.
    EXPECT_EQ(CreateAsset("https://pics.png.test/picture", FileType::Images)->Type, AssetType::Image);
    // One address has another scheme and one has none. Each still gives an asset, with the Error
    // status and a message that quotes the address, so callers read the status and need not expect
    // null.
    for (const QString& refused : {"ftp://127.0.0.1/a.png", "pictures/a.png"}) {
        const AssetPtr asset = CreateAsset(refused, FileType::Images);
        EXPECT_EQ(asset->Status, AssetStatus::Error);
        EXPECT_EQ(asset->ErrorMessage, "url is not valid: '" + refused + "'");
    }
    EXPECT_EQ(CreateAsset("https://127.0.0.1/a.txt", FileType::Images)->Status, AssetStatus::Error);

    Profile::SetFolder(TemporaryFolder());
    const auto disk = std::make_shared<DiskPersistence>();
    AssetManagerApi cache(std::make_shared<AssetDownloader>(), disk, {}, Handlers());
    cache.Init("Assets/Test", FileType::Images, 2);
    ASSERT_TRUE(cache.IsInitialized());
    const QDir folder(disk->Folder());
    // Written after Init(), since opening a QFile does not create the folder it lies in. The
    // number after the @ gives the files their age, the lowest being the oldest.
    for (const char* name : {"a.png@10", "b.png@20", "notes.txt"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    // A third picture exceeds the limit of two, so a.png@10 goes. notes.txt is neither removed nor
    // counted towards the limit, which leaves three files.
    disk->SaveBytesToFile("https://127.0.0.1/c.png", "picture");
    QStringList left = folder.entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(left.size(), 3);
    EXPECT_EQ(left[0], "b.png@20");
    EXPECT_TRUE(left[1].startsWith("c.png@"));
    EXPECT_EQ(left[2], "notes.txt");
    EXPECT_EQ(disk->GetBytesFromFile("https://other.test/x/c.png"), "picture"); // the same short name

    // An invalid address fails at once, with one callback for the address given twice.
    QStringList reported;
    const QList<AssetPtr> assets =
        cache.GetAssets({"ftp://x/a.png", "ftp://x/a.png"}, [&](const AssetPtr& a) { reported.append(a->Url); });
    EXPECT_EQ(assets.size(), 1);
    // The callback has already run when GetAssets() returns, so the list can be compared at once.
    EXPECT_EQ(reported, QStringList{"ftp://x/a.png"});
}

TEST(AssetCache, ARunningDownloadIsSharedAFailedOneIsForgottenAndNoAddressWritesOutsideTheFolder)
{
    Profile::SetFolder(TemporaryFolder());
    const auto downloader = std::make_shared<HeldDownloader>();
    const auto disk = std::make_shared<DiskPersistence>();
    AssetManagerApi cache(downloader, disk, {}, Handlers());
    // Thirty is more than this test writes, so no file is removed for its age and a missing one
    // has another cause.
    cache.Init(AssetManagerConfig{._folder = "Test", ._maxFiles = 30, ._fileType = FileType::Images});
    ASSERT_TRUE(cache.IsInitialized());
    const QString url = "https://127.0.0.1/pictures/sun.png";

    QStringList first, second;
    const AssetPtr asset = cache.GetAsset(url, [&](const AssetPtr& a) { first.append(a->Url); });
    ASSERT_EQ(downloader->held.size(), 1);
    EXPECT_EQ(asset->Status, AssetStatus::Downloading);
    EXPECT_TRUE(dynamic_cast<ImageAsset*>(asset.get()));
    // Asked again while it downloads: the same asset, no second download and no callback for this request.
    EXPECT_EQ(cache.GetAsset(url, [&](const AssetPtr& a) { second.append(a->Url); }), asset);
    EXPECT_EQ(downloader->held.size(), 1);
    // The cache's handling runs within Reject(), so the next lines can look at the asset. An
    // AssetManagerException passes its own message on.
    downloader->held[0].second.Reject(AssetManagerException("no network"));
    EXPECT_EQ(asset->Status, AssetStatus::Error);
    EXPECT_EQ(asset->ErrorMessage, "no network");
    EXPECT_EQ(first, QStringList{url});
    EXPECT_TRUE(second.isEmpty());

    // Forgotten: the next request downloads again; a failure of another kind gets the general message.
    const AssetPtr retried = cache.GetAsset(url, {});
    ASSERT_EQ(downloader->held.size(), 2);
    // A different object: the failed asset was dropped, not started afresh.
    EXPECT_NE(retried, asset);
    downloader->held[1].second.Reject(std::make_exception_ptr(std::runtime_error("bad")));
    EXPECT_EQ(retried->ErrorMessage, "Unexpected error in internal promise within AssetManager");

    // A ready download is written and served from memory, with its callback, after that.
    cache.GetAsset(url, {});
    // The bytes go in before Resolve(), as a downloader would do it, because settling the promise
    // makes the cache write what the asset holds.
    downloader->held[2].first->Bytes = QByteArray("picture");
    downloader->held[2].second.Resolve();
    int callbacks = 0;
    EXPECT_EQ(
        cache.GetAssets({url, url}, [&](const AssetPtr& a) { callbacks += a->Status == AssetStatus::Ready; }).size(),
        1);
    EXPECT_EQ(callbacks, 1);
    // These bytes do not decode as a picture, so reading them back from disk would have led to a
    // fourth download. Still three means that memory answered.
    EXPECT_EQ(downloader->held.size(), 3);

    // A kept picture comes from disk at once, decoded; a kept file that does not decode is deleted and fetched again.
    QImage dot(2, 2, QImage::Format_ARGB32);
    dot.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(dot.save(&buffer, "PNG"));
    // Written through the disk object, so the cache has neither address in memory and must turn to
    // the files.
    disk->SaveBytesToFile("https://127.0.0.1/kept/dot.png", png);
    disk->SaveBytesToFile("https://127.0.0.1/kept/broken.png", "not a picture");
    AssetPtr fromDisk;
    cache.GetAsset("https://127.0.0.1/kept/dot.png", [&](const AssetPtr& a) { fromDisk = a; });
    ASSERT_TRUE(fromDisk);
    EXPECT_EQ(fromDisk->Status, AssetStatus::Ready);
    ASSERT_TRUE(static_cast<ImageAsset&>(*fromDisk).Texture);
    EXPECT_EQ(downloader->held.size(), 3);
    cache.GetAsset("https://127.0.0.1/kept/broken.png", {});
    // The test never settles this download, so nothing writes the file anew before the next line
    // looks for it.
    EXPECT_EQ(downloader->held.size(), 4);
    EXPECT_FALSE(disk->FileExists("https://127.0.0.1/kept/broken.png"));

    // Whatever an address holds, its file lands in the cache folder with a plain name.
    const QDir folder(disk->Folder());
    const QDir profile(Profile::Path(""));
    // Taken after the ordinary writes and before the odd ones, so a new entry directly in the
    // profile folder would make the two lists differ.
    const QStringList around = profile.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // The addresses try to climb by encoded slashes, backslashes, plain dot segments and encoded
    // dots; the third and the last offer no usable file name.
    for (const QString& hostile :
         {QString("https://x.test/..%2F..%2F..%2Fevil.png"), QString("https://x.test/a/..\\..\\evil.png"),
          QString("https://x.test/../../"), QString("https://x.test/%2e%2e%2f%2e%2e%2fevil.png"),
          QString("https://x.test/..")}) {
        disk->SaveBytesToFile(hostile, "x");
        // Asked with the same address, this finds the file only if saving and looking up reduce it
        // to the same name.
        EXPECT_TRUE(disk->FileExists(hostile)) << hostile;
    }
    EXPECT_EQ(profile.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), around);
    for (const QString& name : folder.entryList(QDir::Files))
        EXPECT_FALSE(name.contains('/') || name.contains('\\') || name.startsWith("..")) << name;
    // The picture of the third download was written when its promise resolved, and the later saves
    // have not displaced it.
    EXPECT_TRUE(disk->FileExists(url));
}
