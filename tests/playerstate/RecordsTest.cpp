/*
 * Fixes the saved form of the private and public user records: member names, order, defaults and
 * how missing data is read. It also checks the accessors for the nested stat and hint maps, which
 * answer -1 and log when something is absent. Records already saved depend on these names and
 * defaults, so a change that breaks a test here may also change how they are read.
 */
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/records/MvPublicUserStateData.h"
#include "support/Testing.h"

#include <nlohmann/json.hpp>

TEST(Records, ANewPrivateRecordWritesAllItsMembersInOrderWithTheirDefaults)
{
    const Json written = *JsonValue::Parse(ToJson(MvPrivateUserStateData()));
    // Adding or removing a member changes this count, so the saved form cannot change unnoticed.
    ASSERT_EQ(written.size(), 83u);
    EXPECT_EQ(written.begin().key(), "_tileAlbumOrderAndData");
    EXPECT_EQ(std::prev(written.end()).key(), "_returnGiftDate");
    // The chest level starts at -1, so that level 0 is distinct from none.
    EXPECT_EQ(written["_pvpChestLevel"], -1);
    EXPECT_EQ(written["_receiveJFYChallenges"], true);
    EXPECT_EQ(written["_timedSocial"], "");
    EXPECT_EQ(written["_firstLaunchDate"], "0001-01-01T00:00:00");
    // There are two forms of no date: this member is an object whose text is null, while the next
    // one is itself null.
    EXPECT_TRUE(written["_swapVideosResetDate"]["m_dateString"].is_null());
    EXPECT_TRUE(written["_dailyRewardLastClaimDate"].is_null());
    EXPECT_EQ(written["_playerLocale"], 0);
    EXPECT_EQ(written["_preferences"]["Modified"], -1);

    const Json shown = *JsonValue::Parse(ToJson(MvPublicUserStateData()));
    // The whole text is compared, which also fixes the small "l" in "_chatPermissionlevel".
    EXPECT_EQ(shown.dump(), R"({"_currentTileback":"TileBack_Classic","_chatPermissionlevel":-1,"_isPlayable":true})");
}

TEST(Records, ReadingKeepsDefaultsForMissingMembersAndMapsInTheirOrder)
{
    const auto data = FromJson<MvPrivateUserStateData>(
        R"({"_currentLevel":4,"_shards":{"b":2,"a":-1},"_eventOpponents":{"e1":{"2":"Anna","1":"Ben"}},"_extra":1})");
    EXPECT_EQ(data.CurrentLevel, 4);
    // The text has no preferences, yet the object exists with its defaults, so callers can use it
    // without a null check.
    ASSERT_TRUE(data.Preferences);
    EXPECT_EQ(data.Preferences->Modified, -1);
    EXPECT_TRUE(data.Preferences->ReceiveJFYChallenges);
    // Keys keep the order of the text; a sorted map would give "a" before "b", and 1 before 2 in
    // the next check.
    EXPECT_EQ(data.Shards.keys(), QList<QString>({"b", "a"}));
    EXPECT_EQ(data.EventOpponents.value("e1").keys(), QList<int>({2, 1}));
    // What was read writes back the same way.
    EXPECT_EQ(ToJson(FromJson<MvPrivateUserStateData>(ToJson(data))), ToJson(data));
}

TEST(Records, TheNestedMapsAnswerMinusOneAndChangeNothingForAMissingRecord)
{
    MvPrivateUserStateData data;
    // Records are put straight into the maps, because the setters do not create them.
    data.TrackedStats.insert("achievement_madeswaps", {{"currentValue", 3}, {"currentLevel", 0}});
    data.HandyHints.insert("EditProfile", {{"currentValue", 1}, {"currentLevel", 0}});
    CapturedLog log;

    EXPECT_EQ(data.GetTrackedStatData("achievement_madeswaps", "currentValue"), 3);
    // The record exists but this entry does not, which gives the same -1 as a missing record.
    // Since -1 can also be a stored value, the log is what tells them apart.
    EXPECT_EQ(data.GetTrackedStatData("achievement_madeswaps", "resetDay"), -1);
    EXPECT_TRUE(log.Contains("[UserStateData]: <color=red>Error retrieving stat -achievement_madeswaps with data "
                             "resetDay.</color>"));
    // A setter may add a new entry to a record that exists.
    data.SetTrackedStatData("achievement_madeswaps", "resetDay", 5);
    EXPECT_EQ(data.GetTrackedStatData("achievement_madeswaps", "resetDay"), 5);
    data.SetTrackedStatData("gameplay_playsix", "currentValue", 1);
    // Setting a value on an unknown stat logs an error and leaves the map alone, so a misspelt
    // name cannot create a record.
    EXPECT_FALSE(data.TrackedStats.contains("gameplay_playsix"));
    EXPECT_TRUE(log.Contains("Error setting stat -gameplay_playsix with data currentValue </color>"));
    EXPECT_EQ(data.GetAllTrackedStatNames(), QList<QString>({"achievement_madeswaps"}));

    EXPECT_EQ(data.GetHandyHintData("FindFriend", "currentLevel"), -1);
    EXPECT_TRUE(log.Contains("Error retrieving hint -FindFriend with data currentLevel.</color>"));
    data.SetHandyHintData("FindFriend", "currentLevel", 2);
    EXPECT_FALSE(data.HandyHints.contains("FindFriend"));
    EXPECT_TRUE(log.Contains("Error setting hint -FindFriend with data currentLevel </color>"));
    data.SetHandyHintData("EditProfile", "currentLevel", 2);
    EXPECT_EQ(data.GetHandyHintData("EditProfile", "currentLevel"), 2);
}
