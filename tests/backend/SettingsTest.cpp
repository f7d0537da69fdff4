/*
 * Checks how the settings module stores the answers of a fake server and how typed readers see
 * them. A fetch goes through the fixture, which scripts the reply and settles the request; the
 * tests then read the shared SettingsPersistedData, which successive answers change in place. The
 * cases cover defaults, lists left out of an answer, refresh by age, refused fetches, and values
 * that are kept or follow the latest answer. The age tests move the clock with Clock::Shift, so
 * the order of shifts and fetches matters.
 */
#include "backend/BackendServer.h"
#include "backend/CommonMethods.h"
#include "backend/Corvane.h"
#include "engine/core/Clock.h"
#include "support/Testing.h"

namespace {

struct Swaps {
    // A fresh record holds 0, so a served {"swaps":0} equals a fresh one. The NoSwaps case relies
    // on that.
    int swaps = 0;
    bool operator==(const Swaps&) const = default;
    void Members(JsonMembers& member) { member("swaps", swaps); }
};

/// The settings module over the fake server.
struct SettingsFixture : ModuleFixture<CommonMethods> {
    /// Answers the settings call with this JSON and fetches.
    void Fetch(const QByteArray& json)
    {
        server.On("game/common/settings", json);
        // Settling does not demand success: a rejected request returns here as well, so a test
        // that cares has to check the outcome itself.
        Settle(module.RequestGetSettings());
    }
};

} // namespace

TEST(Settings, AnAnswerReplacesTheTimesAndThePropertiesAndReadersGetTheirDefaults)
{
    SettingsFixture fixture;
    SettingsPersistedData& settings = fixture.module.SettingsData();
    EXPECT_FALSE(settings.HasProperties());
    // Until an answer brings a timestamp, the module reports the clock's own time.
    EXPECT_EQ(fixture.module.Timestamp(), Clock::UnixMilliseconds());
    int updates = 0;
    fixture.module.OnSettingsUpdated().Subscribe(&fixture.module, [&] { ++updates; });

    // Each property value is a string that holds JSON of its own. It is decoded a second time when
    // it is read, so a broken value can sit in the store without spoiling the answer around it.
    fixture.Fetch(R"({"status":"OK","timestamp":77,"adConfig":"ads-1","properties":[
        {"key":"SwapSettings","value":"{\"swaps\":3}"},
        {"key":"SwapSettings","value":"{\"swaps\":9}"},
        {"key":"EnableBrennSocialMediaPopup","value":"false"},
        {"key":"Broken","value":"{not json"},
        {"key":"Nothing","value":"null"},
        {"key":"NoSwaps","value":"{\"swaps\":0}"},
        {"key":"NoThresholds","value":"[]"},
        {"key":"Zero","value":"0"}]})");

    EXPECT_EQ(updates, 1);
    EXPECT_EQ(fixture.module.Timestamp(), 77);
    EXPECT_EQ(settings.Get()->_adConfig, "ads-1");
    EXPECT_EQ(settings.GetClientProperty<Swaps>("SwapSettings").swaps, 3); // the first of two
    EXPECT_EQ(settings.GetClientProperty<Swaps>("Missing", Swaps{5}).swaps, 5);
    // A stored false is the default of a bool, so the reader's default wins.
    EXPECT_TRUE(settings.GetClientProperty<bool>("EnableBrennSocialMediaPopup", true));
    EXPECT_FALSE(settings.GetClientProperty<bool>("EnableBrennSocialMediaPopup"));
    // The same stored null reads as a null pointer for a pointer type, but gives way to the
    // reader's default for a plain record.
    EXPECT_EQ(settings.GetClientProperty<std::shared_ptr<Swaps>>("Nothing"), nullptr);
    EXPECT_EQ(settings.GetClientProperty<Swaps>("Nothing", Swaps{4}).swaps, 4);
    // A served record or list is the server's word, even when it holds no more than a fresh one; a served 0 is not.
    EXPECT_EQ(settings.GetClientProperty<Swaps>("NoSwaps", Swaps{4}).swaps, 0);
    EXPECT_EQ(settings.GetClientProperty<QList<int>>("NoThresholds", {1, 5}), QList<int>());
    EXPECT_EQ(settings.GetClientProperty<QList<int>>("Missing", {1, 5}), QList<int>({1, 5}));
    EXPECT_EQ(settings.GetClientProperty<int>("Zero", 3), 3);
    {
        // A value that does not decode yields the default and a log line naming its key, not an
        // exception. The block limits the capture to this one read.
        CapturedLog log;
        EXPECT_EQ(settings.GetClientProperty<Swaps>("Broken", Swaps{2}).swaps, 2);
        EXPECT_TRUE(log.Contains("Broken"));
    }
    // The raw reader returns the inner text with the outer escaping removed and nothing decoded.
    EXPECT_EQ(settings.TryGetClientPropertyRaw("SwapSettings"), R"({"swaps":3})");
    // Presence depends on the key alone, so a stored null still counts as there.
    EXPECT_TRUE(settings.HasClientProperty("Nothing"));

    fixture.Fetch(R"({"status":"OK","timestamp":78,"properties":[]})");
    EXPECT_FALSE(settings.HasProperties());
    // A single value that the answer leaves out is reset, so "ads-1" does not survive. Lists
    // behave differently, as the next test shows.
    EXPECT_EQ(settings.Get()->_adConfig, "");
    EXPECT_EQ(settings.GetClientProperty<Swaps>("SwapSettings", Swaps{1}).swaps, 1);
}

TEST(Settings, AListThatAnAnswerLeavesOutStaysAndAnEmptyListClearsIt)
{
    SettingsFixture fixture;
    SettingsPersistedData& settings = fixture.module.SettingsData();
    fixture.Fetch(R"({"status":"OK","timestamp":1,"properties":[{"key":"A","value":"1"}],
        "bannerCampaigns":[{"foreignKey":"f","name":"spring","frequency":2}]})");

    // Neither list is in this answer, so both stay, while the timestamp and adConfig take the new
    // values.
    fixture.Fetch(R"({"status":"OK","timestamp":2,"adConfig":"ads-2"})");
    EXPECT_EQ(settings.GetClientProperty<int>("A"), 1);
    EXPECT_EQ(settings.Get()->_bannerCampaigns.size(), 1);
    EXPECT_EQ(fixture.module.Timestamp(), 2);
    EXPECT_EQ(settings.Get()->_adConfig, "ads-2");

    // An explicit null counts as left out and keeps the campaign; only a list that is present and
    // empty clears what is stored.
    fixture.Fetch(R"({"status":"OK","timestamp":3,"properties":[],"bannerCampaigns":null})");
    EXPECT_FALSE(settings.HasProperties());
    EXPECT_EQ(settings.Get()->_bannerCampaigns.size(), 1);
}

TEST(Settings, RegainedFocusFetchesAgainOnlyOnceTheSettingsAreOlderThanTheInterval)
{
    SettingsFixture fixture;
    fixture.module.TryRefreshData();
    EXPECT_TRUE(fixture.server.Paths().isEmpty()); // nothing fetched yet: no refresh

    fixture.Fetch(R"({"status":"OK"})");
    // Counts the requests that reached the server, so a refresh that was merely considered does
    // not show.
    const auto fetches = [&] { return fixture.server.PostsTo("game/common/settings").size(); };
    Clock::Shift(TimeSpan::FromMinutes(29));
    fixture.module.TryRefreshData();
    // Lets the executor send whatever the refresh may have queued, so the count below would reveal
    // it.
    fixture.executor->Update();
    EXPECT_EQ(fetches(), 1);
    Clock::Shift(TimeSpan::FromMinutes(2));
    // The shifts add up to 31 minutes since the fetch, while 29 were too few, so the interval lies
    // between the two.
    EXPECT_TRUE(fixture.module.IsTimeToRefresh());
    fixture.Fetch(R"({"status":"OK"})");
    EXPECT_EQ(fetches(), 2);

    // A clock set back counts as much as one moved on.
    Clock::Shift(TimeSpan::FromMinutes(-31));
    EXPECT_TRUE(fixture.module.IsTimeToRefresh());
    fixture.module.OnLogout(false);
    // Logging out returns the module to the state before its first fetch, in which no refresh is
    // due, although the clock still stands 31 minutes away from the last one.
    EXPECT_FALSE(fixture.module.IsTimeToRefresh());
}

TEST(Settings, AFailedFetchKeepsTheStoredSettingsAndRejects)
{
    SettingsFixture fixture;
    fixture.Fetch(R"({"status":"OK","properties":[{"key":"A","value":"1"}]})");
    // Replaces the scripted answer for the same path, so the next request fails while the settings
    // of the first fetch are in place.
    fixture.server.Refuse("game/common/settings", "internal error");
    const auto answer = fixture.module.RequestGetSettings();
    fixture.Settle(answer);
    EXPECT_TRUE(answer.IsRejected());
    EXPECT_EQ(fixture.module.SettingsData().GetClientProperty<int>("A"), 1);
}

TEST(Settings, ASettingKeepsItsFirstValue)
{
    SettingsFixture fixture;
    fixture.Fetch(R"({"status":"OK","properties":[{"key":"SwapSettings","value":"{\"swaps\":3}"}]})");
    Setting<Swaps> swaps("SwapSettings", fixture.module.SharedSettingsData());
    // This read fixes the value at 3. The store holds 8 after the next fetch, yet the same object
    // goes on answering 3, so code that needs fresh values has to read the store itself.
    EXPECT_EQ(swaps.Get(Swaps{}).swaps, 3);
    fixture.Fetch(R"({"status":"OK","properties":[{"key":"SwapSettings","value":"{\"swaps\":8}"}]})");
    EXPECT_EQ(swaps.Get(Swaps{}).swaps, 3);
    // With no default given, a key that was never stored yields an empty result that tests false.
    EXPECT_FALSE(Setting<Swaps>("Other", fixture.module.SharedSettingsData()).Get());
}

TEST(Settings, APropertyReadAsJsonFollowsEachNewAnswer)
{
    SettingsFixture fixture;
    fixture.Fetch(R"({"status":"OK","properties":[{"key":"A","value":"[1]"},{"key":"B","value":"[1"}]})");
    SettingsPersistedData& settings = fixture.module.SettingsData();
    EXPECT_EQ(settings.ClientPropertyJson("A")->Dump(), "[1]");
    // Reading again must give the same result. Together with the [2] below this sets the rule for
    // any decoded copy that is kept: it may serve repeated reads but must not outlive the answer
    // it came from.
    EXPECT_EQ(settings.ClientPropertyJson("A")->Dump(), "[1]");
    EXPECT_FALSE(settings.ClientPropertyJson("B")); // does not decode
    EXPECT_FALSE(settings.ClientPropertyJson("C"));

    fixture.Fetch(R"({"status":"OK","properties":[{"key":"A","value":"[2]"}]})");
    EXPECT_EQ(settings.ClientPropertyJson("A")->Dump(), "[2]");
    fixture.Fetch(R"({"status":"OK","properties":[]})");
    // Once the list is emptied the key has no JSON at all, not even the last one decoded.
    EXPECT_FALSE(settings.ClientPropertyJson("A"));
}
