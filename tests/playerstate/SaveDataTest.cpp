/*
 * Checks the manager that keeps counters, pending rewards, active matches and head-to-head records
 * in the backend's store. The tests write through the manager and read the file, or write to the
 * store behind its back and ask the manager, which shows what it caches and what it reads again.
 * They also cover values that cannot be read, the wipe, and the renaming of an opponent.
 */
#include "PlayerStateTesting.h"
#include "connector/FilePersistence.h"
#include "engine/scene/Lifecycle.h"
#include "playerstate/profile/DisplayUser.h"
#include "playerstate/savedata/SaveDataManager.h"

using Global::EventCurrencies;
using Global::EventReward;

namespace {

/// The backend's main store, with no backend session needed.
struct SaveDataFixture {
    // Members are built before this body runs, so the fake server is in place when the backend is
    // first asked for.
    SaveDataFixture() { Corvane::Instance(); }

    SaveDataManager& Save() { return *SaveDataManager::Instance(); }
    IPersistence& Store() { return *Corvane::Instance()->Persistence(); }
    /// What a later run would read: the file's text, past the store's memory copy.
    QString Stored(const QString& key)
    {
        // Without this the store could answer from memory, and a value that never reached the file
        // would pass. The cast requires the main store to be a FilePersistence.
        static_cast<FilePersistence&>(Store()).ClearCache();
        return Store().GetRaw(key);
    }

    BackendServer server;
};

// Gives a braced list its type, so that the calls below pass a list and cannot be taken to mean no
// value.
QList<EventReward> Rewards(std::initializer_list<EventReward> rewards)
{
    return rewards;
}

} // namespace

TEST(SaveData, CountersSurviveARestartAndReadAnythingElseAsZero)
{
    SaveDataFixture fixture;
    fixture.Store().Put("UsedSwaps", 7);
    // Text where a number belongs has to read as zero and not fail.
    fixture.Store().Put("SwapsBought", QString("seven"));
    EXPECT_EQ(fixture.Save().UsedSwaps(), 7);
    EXPECT_EQ(fixture.Save().SwapsBought(), 0);
    fixture.Save().SaveSwapBought(3);
    EXPECT_EQ(fixture.Stored("SwapsBought"), "3");
    EXPECT_EQ(fixture.Save().RewardedVideoSwaps(), 0);
}

TEST(SaveData, PendingMatchRewardsAreAddedToAndOnlyNoneClearsThem)
{
    SaveDataFixture fixture;
    SaveDataManager& save = fixture.Save();
    save.SaveLastMatchRewards(Rewards({{EventCurrencies::Gem, 5}, {EventCurrencies::XP, 10}}));
    // Entries of the same kind are added up, also within one call: 5 + 2 + 3 gives 10 gems, and
    // the XP is untouched.
    save.SaveLastMatchRewards(Rewards({{EventCurrencies::Gem, 2}, {EventCurrencies::Gem, 3}}));
    // A chest paid in mid-match is a reward of its own kind and item, and stays beside the others.
    save.SaveLastMatchRewards(Rewards({{EventCurrencies::TileBack, 0, "TileBack_Diploma"}}));
    const QList<EventReward> expected = Rewards(
        {{EventCurrencies::Gem, 10}, {EventCurrencies::XP, 10}, {EventCurrencies::TileBack, 0, "TileBack_Diploma"}});
    EXPECT_EQ(*save.LastMatchRewards(), expected);

    // An empty list means nothing new and leaves the pending rewards alone, unlike no list at all,
    // which clears them.
    save.SaveLastMatchRewards(QList<EventReward>());
    EXPECT_EQ(*save.LastMatchRewards(), expected);
    EXPECT_EQ(FromJson<QList<EventReward>>(fixture.Stored("LastMatchRewards").toUtf8()), expected);

    save.SaveLastMatchRewards(std::nullopt);
    EXPECT_EQ(save.LastMatchRewards(), nullptr);
    // Clearing writes "null" to the file, so the old rewards do not return after a restart.
    EXPECT_EQ(fixture.Stored("LastMatchRewards"), "null");
    EXPECT_EQ(save.LastMatchRewards(), nullptr); // read again from the store, and still none
}

TEST(SaveData, EachKeyReadsItsDefaultItsCacheRuleAndItsOwnForm)
{
    SaveDataFixture fixture;
    SaveDataManager& save = fixture.Save();
    // Nothing revealed is -1, which leaves 0 free as a chapter number.
    EXPECT_EQ(save.LastChapterRevealed(), -1);
    save.SaveLastChapterRevealed(3);
    EXPECT_EQ(save.LastChapterRevealed(), 3);
    EXPECT_EQ(save.LastMatchGameType(), EventGameType::None);
    // The default is exactly one day before now, so this equality needs a clock that stands still
    // between the two calls.
    EXPECT_EQ(save.JourneyThemeDateTime(), Clock::Now().AddDays(-1));
    EXPECT_TRUE(save.ActiveMatches()->isEmpty());
    // Both calls return the same object, so a caller that inserts into it changes the manager's
    // own data.
    EXPECT_EQ(save.ActiveMatches(), save.ActiveMatches()); // handed out shared

    // A zero offset is never taken from the cache.
    EXPECT_EQ(save.LocalTimeOffset(), TimeSpan());
    // Writes to the store directly, past the manager, so the next read shows whether the manager
    // trusts its cache. The stored string carries its own quotes.
    fixture.Store().Put("LocalTimeOffset", QString(R"("00:05:00")"));
    EXPECT_EQ(save.LocalTimeOffset(), TimeSpan::FromMinutes(5));

    // The rated flag is read once a run.
    EXPECT_FALSE(save.RatedGame());
    fixture.Store().Put("RatedGame", true);
    // The false from the first read is kept for the run, even though the store now says true.
    EXPECT_FALSE(save.RatedGame());

    // A date that does not read is read again until one does.
    fixture.Store().Put("RateGameOffered", QString("12/31/2023 23:59:59"));
    EXPECT_EQ(save.RateGameOffered(), std::nullopt);
    fixture.Store().Put("RateGameOffered", QString("31/12/2023 23:59:59"));
    // The failed read above was not remembered, or this would still be empty.
    EXPECT_EQ(save.RateGameOffered(), DateTime(2023, 12, 31, 23, 59, 59));

    fixture.Store().Put("UserVersusInfos", QString("{not json"));
    // Broken text gives an empty map and not null, so callers can go on using it.
    EXPECT_TRUE(save.VersusInfo()->isEmpty());
}

TEST(SaveData, TheWipeForgetsMatchesAndRivalsButNotTheLastEvent)
{
    SaveDataFixture fixture;
    SaveDataManager& save = fixture.Save();
    save.SaveLastPlayedPvpEvent("TriplePlay");
    // Inserts into the manager's shared map and then saves it, so the wipe has something to remove
    // both in memory and in the file.
    save.VersusInfo()->insert("Ben#0042", UserVersusInfo());
    save.SaveUserVersusInfos(save.VersusInfo());
    save.ActiveMatches()->insert("room-1", std::make_shared<MatchReport>());
    save.SaveActiveMatches(save.ActiveMatches());

    save.WipeAllData();
    // The maps are stored as a JSON string that holds JSON, so a wiped one reads as a quoted pair
    // of braces.
    EXPECT_EQ(fixture.Stored("UserVersusInfos"), R"("{}")");
    EXPECT_EQ(fixture.Stored("ActiveMatches"), R"("{}")");
    // The copy in memory has to be emptied too, or the next save would bring the rivals back.
    EXPECT_TRUE(save.VersusInfo()->isEmpty());
    EXPECT_EQ(save.LastPlayedPVPEvent(), "TriplePlay");
}

TEST(SaveData, OnlyTheFifteenthAdPostsItsAttributionEvent)
{
    SaveDataFixture fixture;
    RecordedReports& reports = RecordReports();
    // Goes one below, onto and one above the mark: the event belongs to the count 15 itself and is
    // not repeated for higher counts.
    for (int count : {14, 15, 16})
        fixture.Save().SaveTotalAdsWatched(count);
    EXPECT_EQ(reports.seen, QStringList({"15 ads in total watched"}));
}

// History is stored under the name, but the user ID tells who it belongs to. When a known ID
// arrives with another name, the entry moves to a new key.
TEST(SaveData, ARenamedOpponentKeepsTheHeadToHeadHistory)
{
    SaveDataFixture fixture;
    SaveDataManager& save = fixture.Save();
    UserVersusInfo ben;
    ben.UserID = 42;
    ben.YourWins = 3;
    ben.AvatarURL = "old.png";
    save.VersusInfo()->insert("Ben#0042", ben);
    DisplayUser renamed;
    renamed.ID = 42;
    // The new key is made from displayName and tag, as "Benno#0042"; this username must not be
    // used for it.
    renamed.username = "auto_42";
    renamed.displayName = "Benno";
    renamed.tag = "0042";
    renamed.imageURL = "new.png";
    CapturedLog log;

    save.CheckValidateUserVersusEntry(&renamed);
    // There is one key, so the old entry was removed and not just copied.
    EXPECT_EQ(save.VersusInfo()->keys(), QList<QString>({"Benno#0042"}));
    EXPECT_EQ(save.VersusInfo()->value("Benno#0042").YourWins, 3);
    // The picture is refreshed from the user, while the wins are carried over from the old entry.
    EXPECT_EQ(save.VersusInfo()->value("Benno#0042").AvatarURL, "new.png");
    EXPECT_TRUE(log.Contains("Replaced UVI named Ben#0042 with Benno#0042"));
    // The file holds a string within JSON, so it is decoded twice: first to the text and then to
    // the map. This also proves that the rename was saved without a further call.
    const auto stored = FromJson<SaveDataManager::VersusInfoMap>(
        FromJson<QString>(fixture.Stored("UserVersusInfos").toUtf8()).toUtf8());
    EXPECT_EQ(stored.value("Benno#0042").YourWins, 3);
}

TEST(SaveData, AHeadToHeadRecordWritesBothNamesAndReadsTheLaterOne)
{
    UserVersusInfo info;
    info.YourWins = 2;
    info.AvatarURL = "a.png";
    const QByteArray written = ToJson(info);
    // The last played date comes first and is an object with its own text member, not a plain
    // string.
    EXPECT_TRUE(written.startsWith(R"({"_lastPlayedDate":{"m_dateString":")"));
    // Each value is written under an underscored name and a plain one, so a reader that knows
    // either form finds it.
    EXPECT_TRUE(written.contains(R"("_yourWins":2)"));
    EXPECT_TRUE(written.contains(R"("YourWins":2)"));
    EXPECT_TRUE(written.endsWith(R"("ShowRematchTile":false})"));

    const auto read = FromJson<UserVersusInfo>(R"({"YourWins":1,"_yourWins":4,"_userID":42,"IsFriend":true})");
    // Both names fill the same field, so the one that comes later in the text decides: 1 is read
    // first and then replaced by 4.
    EXPECT_EQ(read.YourWins, 4);
    EXPECT_EQ(read.UserID, 42);
    EXPECT_TRUE(read.IsFriend);

    // A record of either kind of member alone reads back whole.
    for (const QByteArray& stored :
         {QByteArray(
              R"({"_theirWins":3,"_userID":7,"_avatarURL":"b.png","_hasPlayedClassic":true,"_showRematchTile":true})"),
          QByteArray(
              R"({"TheirWins":3,"UserID":7,"AvatarURL":"b.png","HasPlayedClassic":true,"ShowRematchTile":true})")}) {
        const auto whole = FromJson<UserVersusInfo>(stored);
        EXPECT_EQ(whole.TheirWins, 3) << stored.constData();
        EXPECT_EQ(whole.UserID, 7) << stored.constData();
        EXPECT_EQ(whole.AvatarURL, "b.png") << stored.constData();
        EXPECT_TRUE(whole.HasPlayedClassic && whole.ShowRematchTile) << stored.constData();
        // YourWins is in neither text, so reading must leave it at zero.
        EXPECT_EQ(whole.YourWins, 0) << "absent members keep their start";
    }
}
