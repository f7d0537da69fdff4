/*
 * Checks the parts that the backend modules rest on: configuration, query parsing, device facts,
 * stored records and the cache manager. No user is logged in; the objects are built directly and
 * asked for their answers. Parsing and address rules run through tables of cases. Stored records
 * are checked on both sides of a frame's end, and the cache test decides through promises of its
 * own when a refresh finishes.
 */
#include "backend/ABTestData.h"
#include "backend/BackendServer.h"
#include "backend/CacheManager.h"
#include "backend/CorvaneConfig.h"
#include "backend/PlatformUtils.h"
#include "backend/UriExtensions.h"
#include "backend/Utils.h"
#include "support/Testing.h"

TEST(BackendConfig, PicksAValidOverrideOrTheEnvironmentsOwnAddress)
{
    struct Case {
        const char* global;
        const char* production;
        const char* expected;
    };
    // A valid global override wins over a valid production one, and both win over the built-in
    // address. An override counts only if it is absolute and ends in "/api/"; otherwise it is
    // passed over without an error, as the third and fourth cases show.
    const Case cases[] = {
        {"", "", "https://play.lettaro.net/api/"},
        {"", "https://example.org/api/", "https://example.org/api/"},
        {"", "https://example.org/v1/", "https://play.lettaro.net/api/"}, // no trailing "/api/"
        {"", "/relative/api/", "https://play.lettaro.net/api/"},
        {"https://global.example.org/api/", "https://example.org/api/", "https://global.example.org/api/"},
    };
    for (const Case& each : cases) {
        // Doubled braces in the format text stand for single ones in the JSON, while {0} and {1}
        // take the two overrides.
        CorvaneConfig config = FromJson<CorvaneConfig>(
            Format(R"({{"_environment":2,"_apiUrlOverride":"{0}","_productionApiUrlOverride":"{1}"}})", each.global,
                   each.production)
                .toUtf8());
        EXPECT_EQ(config.GetServerUrl(), each.expected) << each.global << " " << each.production;
    }

    // Without any JSON the configuration still answers every getter, and points to staging, not to
    // production.
    const CorvaneConfig empty;
    EXPECT_EQ(empty.GetEnvironment(), CorvaneConfig::Environment::Staging);
    EXPECT_EQ(empty.GetApplicationKey(), "");
    EXPECT_EQ(empty.GetApplicationId(), 0);
    EXPECT_EQ(empty.GetServerUrl(), "https://staging.lettaro.net/api/");
    EXPECT_EQ(empty.GetEditorTimeZoneId(), "UTC");
}

TEST(BackendConfig, TheShippedConfigurationIsProductionAndTakesTheServersClientFile)
{
    const QString path = TemporaryFolder() + "/client.json";
    ASSERT_TRUE(Files::Write(path, R"({"url":"http://127.0.0.1:4321/api/","sharedKey":"00FF","storeIv":"01",
        "ticketSalt":"salt42","passwordPrefix":"prefix88","applicationKey":"key-1","applicationId":12})"));
    CorvaneConfig& config = CorvaneConfig::Instance();
    // These checks have to come before UseClientFile, which replaces the address and the keys on
    // this same shared object.
    EXPECT_EQ(config.GetEnvironment(), CorvaneConfig::Environment::Production);
    EXPECT_EQ(config.GetApplicationName(), "Lettaro");
    ASSERT_NE(config.GetAdConfig(), nullptr);
    EXPECT_EQ(config.GetAdConfig()->_id, "lettaro-android-production");

    config.UseClientFile(ClientConfig::Read(path));
    EXPECT_EQ(config.GetServerUrl(), "http://127.0.0.1:4321/api/");
    EXPECT_EQ(config.GetSecrets().ticketSalt, "salt42");
    EXPECT_EQ(config.GetSecrets().passwordPrefix, "prefix88");
    EXPECT_EQ(config.GetApplicationKey(), "key-1");
    EXPECT_EQ(config.GetApplicationId(), 12);
    // A missing file throws instead of giving an empty configuration, so a wrong path cannot go
    // unnoticed.
    EXPECT_THROW(ClientConfig::Read(path + ".missing"), Exception);
}

TEST(QueryParameters, GroupsRepeatedNamesAndSkipsPiecesWithoutAName)
{
    using Parameters = OrderedMap<QString, QString>;
    struct Case {
        QString query;
        Parameters expected;
    };
    // Both "&" and ";" separate pieces, and a repeated name joins its values with a comma: a=1 and
    // a=3 give "1,3" at the place of the first. Extra "=" signs right after the name are dropped,
    // so "k==v" gives "v", but one inside the value stays, so "k=a=b" gives "a=b". A name without
    // "=" has an empty value.
    const Case cases[] = {
        {"", {}},
        {"?a=1&b=2;a=3", {{"a", "1,3"}, {"b", "2"}}},
        {"k==v", {{"k", "v"}}},
        {"k=a=b", {{"k", "a=b"}}},
        {"flag&&x=1", {{"flag", ""}, {"x", "1"}}},
        {"=&==&a=1", {{"a", "1"}}}, // a lone "=" names nothing
    };
    for (const Case& each : cases)
        EXPECT_EQ(UriExtensions::GetQueryParameters(each.query), each.expected) << each.query;
    // The overload for a QUrl looks at the query alone; scheme, host and path add no parameters.
    EXPECT_EQ(UriExtensions::GetQueryParameters(QUrl("lettaro://Slide/Shop?tab=gems&x")),
              Parameters({{"tab", "gems"}, {"x", ""}}));
}

TEST(DeviceFacts, FollowTheConfiguredStore)
{
    BackendServer server;
    CorvaneConfig amazon = FromJson<CorvaneConfig>(R"({"_androidStore":1,"_applicationName":"Lettaro"})");
    CorvaneApi::Utils utils(amazon);
    EXPECT_EQ(utils.GetPlatform(), "amazon");
    EXPECT_TRUE(utils.GetUserAgent().startsWith("Amazon/Lettaro/"));
    EXPECT_EQ(Await(utils.GetAdvertisingId()), "");
    EXPECT_EQ(utils.GetDeviceId(), "device-1");
    // The device now has another id, but the Utils object keeps the one it read first, so an id
    // does not change during its life.
    server.device->deviceId = "device-2";
    EXPECT_EQ(utils.GetDeviceId(), "device-1"); // asked once

    CorvaneApi::Utils google(CorvaneConfig{});
    EXPECT_EQ(google.GetPlatform(), "android");
    EXPECT_EQ(google.GetPlatformTitleCase(), "Android");

    // An error text decides first, even when there is an id. Then an empty id means unavailable,
    // whatever the flag says. Only with an id and no error does the flag choose between generated
    // and read from the device.
    EXPECT_EQ(ClientGeneratedId(true, "", "").Status, ClientGeneratedId::State::Unavailable);
    EXPECT_EQ(ClientGeneratedId(true, "id", "").Status, ClientGeneratedId::State::Generated);
    EXPECT_EQ(ClientGeneratedId(false, "id", "").Status, ClientGeneratedId::State::ReadFromDevice);
    EXPECT_EQ(ClientGeneratedId(true, "id", "no access").Status, ClientGeneratedId::State::Error);
    EXPECT_EQ(CorvaneApi::Utils::ToUtcDateTime(0), DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    // Only the kind is compared, since the local reading of the epoch depends on the time zone.
    EXPECT_EQ(CorvaneApi::Utils::ToDateTime(0).Kind(), DateTimeKind::Local);
}

TEST(DeviceFacts, TheDesktopKeepsItsDeviceIdInItsOwnFile)
{
    DesktopDeviceInfo device;
    // The first call has no file to read and must make an id; the second has to return the same
    // one.
    const QString id = device.UniqueIdentifier();
    EXPECT_FALSE(id.isEmpty());
    EXPECT_EQ(device.UniqueIdentifier(), id);
    EXPECT_TRUE(QFile::exists(Profile::Path(DesktopDeviceInfo::DeviceIdFile)));
    EXPECT_EQ(device.AdvertisingId(), "");
}

namespace {

struct Note {
    QString text;
    // The member name given here becomes the JSON key, which is why the raw text below reads
    // {"text":"hello"}.
    void Members(JsonMembers& member) { member("text", text); }
};

class NoteData : public CorvanePersistedData<Note> {
public:
    // The name passed to the base is also the file name, found later as corvane/Note.
    NoteData() : CorvanePersistedData("Note") {}
};

} // namespace

TEST(StoredRecords, AreReadOnceWrittenAtTheFramesEndAndLieInTheEnvironmentsFolder)
{
    BackendServer server;
    NoteData notes;
    EXPECT_EQ(notes.Get(), nullptr);
    EXPECT_FALSE(notes.IsSet());
    // The new record is handed out but not kept, so a change made to it is lost unless Set is
    // called.
    notes.GetOrCreateNew()->text = "not stored";
    EXPECT_EQ(notes.Get(), nullptr);

    QStringList heard;
    notes.OnUpdated.Subscribe(&notes, [&](const std::shared_ptr<Note>& note) { heard.append(note->text); });
    // Listeners hear of the record during Set itself, while the file follows only when the frame
    // ends.
    notes.Set(Note{"hello"});
    EXPECT_EQ(heard, QStringList({"hello"}));
    EXPECT_TRUE(notes.IsSet());
    EXPECT_EQ(notes.GetRaw(), R"({"text":"hello"})");
    EXPECT_FALSE(QFile::exists(Profile::Path("corvane/Note"))) << "the read did not wait for the frame's end";
    RunFrames();
    EXPECT_TRUE(QFile::exists(Profile::Path("corvane/Note")));

    NoteData again; // as after a restart
    EXPECT_EQ(again.Get()->text, "hello");
    // Clears the memory and leaves the file alone, so OnEnable can bring the record back.
    // ClearMemoryAndFile further down removes both.
    again.ClearMemory();
    EXPECT_EQ(again.Get(), nullptr); // not read again until loaded again
    again.OnEnable();
    EXPECT_EQ(again.Get()->text, "hello");
    again.ClearMemoryAndFile();
    EXPECT_EQ(again.Get(), nullptr);
    EXPECT_FALSE(QFile::exists(Profile::Path("corvane/Note")));

    // The folder follows the environment: Beta records lie under Beta/corvane/, apart from the
    // file used above.
    CorvaneConfig::Instance().SetEnvironment(CorvaneConfig::Environment::Beta);
    NoteData beta;
    beta.Set(Note{"beta"});
    // Two calls in one frame: the file must end up with the newer record, which a fresh object
    // then reads.
    beta.Set(Note{"beta, newer"});
    EXPECT_FALSE(QFile::exists(Profile::Path("Beta/corvane/Note"))) << "written before the frame's end";
    RunFrames();
    EXPECT_TRUE(QFile::exists(Profile::Path("Beta/corvane/Note")));
    EXPECT_EQ(NoteData().Get()->text, "beta, newer");
}

TEST(StoredRecords, TestGroupsAndTagsAreExactAndEmptyBeforeAnyAnswer)
{
    BackendServer server;
    ABTestPersistedData tests;
    SegmentationPersistedData tags;
    EXPECT_FALSE(tests.HasTests());
    EXPECT_FALSE(tags.ContainsTag("whale"));
    // The group comes before the test's name in ABTest, while ContainsTest takes the name first.
    tests.Set({ABTest{"", "B", "shop"}});
    tags.Set({"whale"});
    EXPECT_TRUE(tests.ContainsTest("shop", "B"));
    EXPECT_FALSE(tests.ContainsTest("shop", "b"));
    EXPECT_TRUE(tags.ContainsTag("whale"));
    // An empty list that was set counts the same as no answer at all.
    tests.Set({});
    EXPECT_FALSE(tests.HasTests());
}

TEST(CacheManager, AnswersFromAYoungCacheAndRunsOneRefreshAtATime)
{
    CacheManager<QStringList> manager(20, "Happenings");
    QStringList cache;
    int refreshes = 0;
    // The refresh lambda returns whatever this variable holds when it is called. Assigning a new
    // promise therefore steers the next refresh, while earlier callers keep the one they were
    // given.
    Promise<QStringList> pending;
    const auto refresh = [&] {
        ++refreshes;
        return pending;
    };
    // The manager does not hold the cached value itself; it reads and writes it through these two
    // functions.
    const auto get = [&] { return cache; };
    const auto update = [&](const QStringList& value) { cache = value; };

    // No cache: both callers share the one refresh.
    const auto first = manager.Get(refresh, get, update, false);
    const auto second = manager.Get(refresh, get, update, false);
    EXPECT_EQ(refreshes, 1);
    pending.Resolve(QStringList({"event"}));
    EXPECT_EQ(second.Value(), QStringList({"event"}));
    EXPECT_EQ(cache, QStringList({"event"}));

    Clock::Shift(TimeSpan::FromSeconds(5));
    pending = Promise<QStringList>();
    EXPECT_EQ(manager.Get(refresh, get, update, false).Value(), QStringList({"event"}));
    EXPECT_EQ(refreshes, 1);
    // The last argument forces a refresh although the cache is still young.
    manager.Get(refresh, get, update, true);
    EXPECT_EQ(refreshes, 2);
    // A refresh that answers an empty list keeps the old cache.
    pending.Resolve(QStringList());
    EXPECT_EQ(cache, QStringList({"event"}));

    cache.clear(); // an empty list is no cache, so it refreshes at once
    // The promise before this one is already resolved and cannot be settled again, so the next
    // refresh needs a fresh one.
    pending = Promise<QStringList>();
    manager.Get(refresh, get, update, false);
    EXPECT_EQ(refreshes, 3);
    // Ends the refresh in flight; otherwise the next call could join it instead of meeting the
    // case without a refresh function.
    pending.Reject(Exception("offline"));

    const auto none = manager.Get({}, get, update, false);
    // This check guards the block below: if Value() did not throw, the catch would be skipped and
    // the message never compared.
    ASSERT_TRUE(none.IsRejected());
    try {
        none.Value();
    } catch (const Exception& failure) {
        EXPECT_EQ(failure.Message(), "Happenings - The refreshPromise is null and there's no cached data");
    }
}
