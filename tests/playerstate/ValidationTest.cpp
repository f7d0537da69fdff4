/*
 * Checks the repairs made to a player's data: unlockables and shards against the catalogue, level
 * rewards, hints, rivals, the equipped tile back, and the tile and tutorial migrations. A typical
 * test builds a record in memory, calls one validation or migration method directly and inspects
 * what changed. The fake economy supplies the catalogue and notes each grant and loot box roll, so
 * payouts can be checked as well. Tests that need the player's stored record start a
 * PlayerStateServer and wait for the merge first.
 */
#include "FakeEconomy.h"
#include "PlayerStateTesting.h"
#include "playerstate/needs/PlayerStateShell.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"

using Global::EventCurrencies;
using Global::EventReward;

TEST(Validation, ADamagedCollectionIsRepairedAgainstTheCatalogue)
{
    // The economy has to be provided before validation, which looks up tiles and shards in it.
    ProvideEconomy();
    MvUserStateMethods module;
    MvPrivateUserStateData data;
    // Four different cases: the classic tile wrongly marked as not owned, a tile not owned whose
    // shards are full, an owned tile with an open shard, and a tile the catalogue does not have.
    data.Unlockables = {
        {"TileBack_Classic", false}, {"TileBack_Leaf", false}, {"TileBack_Comet", true}, {"TileBack_Gone", true}};
    data.UnlockableUnlockDates.insert("TileBack_Gone", std::make_shared<SerializableDateTime>(DateTime(2024, 1, 2)));
    data.Shards = {{"Shard_Leaf_1", 4}, {"Shard_Leaf_2", 6}, {"Shard_Comet_1", 3}, {"Old_1", 2}};
    CapturedLog log;

    module.ValidateUnlockablesData(data);
    EXPECT_TRUE(data.Unlockables.value("TileBack_Classic"));
    EXPECT_FALSE(data.Unlockables.value("TileBack_Diploma")); // added, not owned
    EXPECT_FALSE(data.Unlockables.contains("TileBack_Gone"));
    // Only the ownership entry goes; the date on which the tile was unlocked stays.
    EXPECT_TRUE(data.UnlockableUnlockDates.contains("TileBack_Gone"));
    EXPECT_TRUE(log.Contains("Removed unlockable 'TileBack_Gone' from UserState - does not exist in game DB!"));
    EXPECT_FALSE(data.Shards.contains("Old_1"));
    // Both leaf shards reached their thresholds, so the tile is complete; the owned comet's open shard closes.
    EXPECT_EQ(data.Shards,
              (OrderedMap<QString, int>{{"Shard_Leaf_1", -1}, {"Shard_Leaf_2", -1}, {"Shard_Comet_1", -1}}));
    EXPECT_TRUE(data.Unlockables.value("TileBack_Leaf"));
    EXPECT_TRUE(log.Contains("Validated completed shard - Shard_Leaf_2"));
    // The comet was owned without an unlock date, so validation gives it the current time.
    EXPECT_EQ(data.UnlockableUnlockDates.value("TileBack_Comet")->Date(),
              Clock::Now().WithKind(DateTimeKind::Unspecified));
}

TEST(Validation, CatalogueLookUpsFollowTheListsAsTheyChangeAndFindTheFirstOfARepeatedId)
{
    FakeEconomy economy;
    // Index 1 is the leaf tile, the same one that removeAt(1) takes out below.
    const CatalogueTile leaf = economy.unlockables[1];
    EXPECT_EQ(economy.GetUnlockable("TileBack_Leaf"), leaf);
    EXPECT_TRUE(economy.ShardExists("Shard_Comet_1"));
    EXPECT_FALSE(economy.UnlockableExists("TileBack_Fern"));

    // A tile added to the catalogue, or taken from it, after the ids were looked up.
    economy.unlockables.append(FakeTile("Fern", Economy::Rarity::Common, {{"Fern_1", Economy::Rarity::Common}}));
    // Ids were already looked up on this economy, so an index built once and never refreshed would
    // miss the new tile here and still find the removed one below.
    EXPECT_TRUE(economy.UnlockableExists("TileBack_Fern"));
    EXPECT_TRUE(economy.ShardExists("Shard_Fern_1"));
    economy.unlockables.removeAt(1);
    EXPECT_FALSE(economy.UnlockableExists("TileBack_Leaf"));
    EXPECT_FALSE(economy.ShardExists("Shard_Leaf_1"));

    // A repeated id finds its first tile, as a search in list order would.
    economy.unlockables.append(FakeTile("Fern", Economy::Rarity::Epic));
    // Common belongs to the Fern added first; the later one with the same id is Epic.
    EXPECT_EQ(economy.GetUnlockable("TileBack_Fern")->Rarity, Economy::Rarity::Common);
}

TEST(Validation, LevelsPassedGrantTheTilebacksAnOlderVersionNeverGave)
{
    FakeEconomy& economy = ProvideEconomy();
    // One reward list for each level, in order. Only the tile backs matter to this validation; the
    // gem in the first list must not be granted again.
    economy.levels = {{{EventCurrencies::Gem, 5}},
                      {{EventCurrencies::TileBack, 0, "TileBack_Comet"}},
                      {{EventCurrencies::TileBack, 0, "TileBack_Leaf"}},
                      {{EventCurrencies::TileBack, 0, "TileBack_Diploma"}}};
    MvUserStateMethods module;
    auto data = std::make_shared<MvPrivateUserStateData>();
    data->Unlockables = {{"TileBack_Comet", false}, {"TileBack_Leaf", true}, {"TileBack_Diploma", false}};

    // At level 0 no entry has been passed, so there is nothing to grant.
    data->CurrentLevel = 0;
    module.ValidateLevelRetroData(data);
    EXPECT_TRUE(economy.grants.isEmpty());
    // Level 3 has passed the first three entries. The first is a gem, the leaf in the third is
    // already owned, and the diploma in the fourth is not reached, which leaves the comet as the
    // only grant.
    data->CurrentLevel = 3;
    module.ValidateLevelRetroData(data);
    ASSERT_EQ(economy.grants.size(), 1);
    EXPECT_EQ(economy.grants[0].first, "LevelRetrofit");
    EXPECT_EQ(economy.grants[0].second, QList<EventReward>({{EventCurrencies::TileBack, 0, "TileBack_Comet"}}));
}

TEST(Validation, HintsPastTheirLastTierAreFinishedOrLoopAgain)
{
    ProvideEconomy();
    MvUserStateMethods module;
    MvPrivateUserStateData data;
    data.HandyHints.insert("EditProfile", {{"currentValue", 4}, {"currentLevel", 5}});
    data.HandyHints.insert("Retired", {{"currentValue", 1}, {"currentLevel", 9}});
    module.ValidateHandyHintData(data);
    // EditProfile does not repeat: level 5 is past its end, so both fields become -1 to mark it
    // finished. FindFriend was missing and is added at zero, while Retired keeps its level of 9.
    EXPECT_EQ(data.HandyHints.value("EditProfile"), (HandyHintRecord{{"currentValue", -1}, {"currentLevel", -1}}));
    EXPECT_EQ(data.HandyHints.value("FindFriend"), (HandyHintRecord{{"currentValue", 0}, {"currentLevel", 0}}));
    EXPECT_EQ(data.HandyHints.value("Retired").value("currentLevel"), 9);

    // FindFriend loops instead of ending. A level past the end, 5, and the finished mark, -1, both
    // go back to level 2 with the value cleared.
    for (int level : {5, -1}) {
        data.HandyHints.insert("FindFriend", {{"currentValue", 3}, {"currentLevel", level}});
        module.ValidateHandyHintData(data);
        EXPECT_EQ(data.HandyHints.value("FindFriend"), (HandyHintRecord{{"currentValue", 0}, {"currentLevel", 2}}));
    }
}

TEST(Validation, OldRivalsAreForgottenUnlessTheyAreFriends)
{
    BackendServer server;
    Corvane::Instance();
    const auto versus = SaveDataManager::Instance()->VersusInfo();
    // The limit is 28 days: a rival last played 28 days ago is dropped and one from 27 days ago
    // stays. A friend is kept even after 40.
    for (const auto& [name, days, friendly] :
         {std::tuple{"Old#1", 28, false}, std::tuple{"Recent#2", 27, false}, std::tuple{"Friend#3", 40, true}}) {
        UserVersusInfo info;
        info.LastPlayedDate = std::make_shared<SerializableDateTime>(Clock::Now().AddDays(-days));
        info.IsFriend = friendly;
        // The insert goes into the map that the save data holds, so validation sees the entry
        // without a separate save.
        versus->insert(name, info);
    }
    MvUserStateMethods().ValidateUserVersusData();
    EXPECT_EQ(SaveDataManager::Instance()->VersusInfo()->keys(), QList<QString>({"Recent#2", "Friend#3"}));
}

TEST(Validation, AnEquippedTilebackThePlayerDoesNotOwnFallsBackToTheClassic)
{
    PlayerStateServer server;
    server.Start();
    ASSERT_TRUE(RunUntil([&] { return server.Merged(); }));
    // The catalogue is provided only after the merge, so the merge itself ran without it.
    ProvideEconomy();
    const auto owner = UserStateUtil::Data();
    owner->Unlockables.insert("TileBack_Comet", true);
    owner->Unlockables.insert("TileBack_Diploma", false);
    // ValidatePublicData is handed only the public record, so ownership has to come from the
    // stored private one, which is written first.
    UserStateUtil::WriteDataToDisk(owner);

    MvPublicUserStateData shown;
    shown.CurrentTileback = "TileBack_Comet";
    server.Module()->ValidatePublicData(shown);
    EXPECT_EQ(shown.CurrentTileback, "TileBack_Comet");
    // The diploma is listed in the collection but marked false: an entry alone does not allow the
    // tile to be worn.
    shown.CurrentTileback = "TileBack_Diploma";
    server.Module()->ValidatePublicData(shown);
    EXPECT_EQ(shown.CurrentTileback, "TileBack_Classic");
}

namespace {

/// The shell's migration popup, which grants what it is given.
class GrantingShell : public PlayerStateShell {
public:
    void ShowTilesMigrationIntroPopup(const QList<EventReward>& rewards,
                                      const std::shared_ptr<MvPrivateUserStateData>& data) override
    {
        // An empty list makes no grant, so economy.grants counts real payouts only.
        if (!rewards.isEmpty())
            PlayerEconomy()->AwardVariousDirect(rewards, "TilesMigration", {}, data, true);
    }
};

} // namespace

TEST(Validation, TheTilesMigrationOwnsOldAlbumsAndPaysOutLootBoxes)
{
    FakeEconomy& economy = ProvideEconomy();
    Services::Provide<PlayerStateShell>(std::make_shared<GrantingShell>());
    economy.albumIndex = 3;
    economy.lootBoxes.insert("box_gems", {{EventCurrencies::Gem, 2}, {EventCurrencies::TileBack, 0, "TileBack_X"}});
    auto data = std::make_shared<MvPrivateUserStateData>();
    // This flag makes the difference to the beginner at the end of the test, for whom no tile or
    // box is converted.
    data->CompletedFirstChapterTutorial = true;
    data->TileAlbumOrderAndData = {{"TileBack_Leaf", 0, false},
                                   {"TileBack_Comet", 0, false},
                                   {"TileBack_Diploma", 0, false},
                                   {"TileBack_Classic", 0, false}};
    data->Unlockables = {{"TileBack_Leaf", false}, {"TileBack_Comet", false}};
    data->Shards = {{"Shard_Leaf_1", 2}, {"Shard_Leaf_2", 0}};
    data->Lootboxes = {{"box_gems", 3}, {"box_gone", 1}};

    UserStateUtil::MigrateToNewTilesSystem(data);
    EXPECT_EQ(data->TilesMigrationPhase, 1);
    EXPECT_TRUE(data->TileAlbumOrderAndData.isEmpty());
    EXPECT_TRUE(data->Lootboxes.isEmpty());
    EXPECT_TRUE(data->Unlockables.value("TileBack_Leaf"));
    EXPECT_TRUE(data->Unlockables.value("TileBack_Comet"));
    // Owning a tile closes its shards: the leaf's 2 and 0 become -1, and the comet's shard, absent
    // before, is added as closed.
    EXPECT_EQ(data->Shards,
              (OrderedMap<QString, int>{{"Shard_Leaf_1", -1}, {"Shard_Leaf_2", -1}, {"Shard_Comet_1", -1}}));
    // Each box is rolled once, so a count of 3 gives three rolls. The box with no contents defined
    // is rolled too but adds no reward.
    EXPECT_EQ(economy.rolled, QStringList({"box_gems", "box_gems", "box_gems", "box_gone"}));
    ASSERT_EQ(economy.grants.size(), 1);
    EXPECT_EQ(economy.grants[0].first, "TilesMigration");
    // The leaf and the comet were marked as owned in the record, while the diploma and the classic
    // tile come as rewards. The three gem boxes add 2 gems each as separate entries, and the tile
    // back inside the box is left out.
    EXPECT_EQ(economy.grants[0].second, QList<EventReward>({{EventCurrencies::TileBack, 0, "TileBack_Diploma"},
                                                            {EventCurrencies::TileBack, 0, "TileBack_Classic"},
                                                            {EventCurrencies::Gem, 2},
                                                            {EventCurrencies::Gem, 2},
                                                            {EventCurrencies::Gem, 2}}));

    // A player who never reached the first chapter only moves on.
    auto beginner = std::make_shared<MvPrivateUserStateData>();
    beginner->TileAlbumOrderAndData = {{"TileBack_Leaf", 0, false}};
    beginner->Lootboxes = {{"box_gems", 1}};
    UserStateUtil::MigrateToNewTilesSystem(beginner);
    EXPECT_EQ(beginner->TilesMigrationPhase, 1);
    // The box stays unopened, and the single grant is still the one made for the first player.
    EXPECT_EQ(beginner->Lootboxes.size(), 1);
    EXPECT_EQ(economy.grants.size(), 1);
}

TEST(Validation, TutorialFlagsFollowTheProgressAlreadyMade)
{
    MvUserStateMethods module;
    MvPrivateUserStateData data;
    data.CurrentLevel = 2;
    data.EventMatchesWon = 1;
    data.HandyHints = {{"LeaderboardTickets", {{"currentValue", 0}, {"currentLevel", 0}}},
                       {"FirstCardPack", {{"currentValue", 0}, {"currentLevel", 0}}}};
    // Level 2 and one won match are enough to set all three tutorial flags, and the two hints are
    // marked as finished with -1.
    module.ValidateTutorialMigrationData(data);
    EXPECT_EQ(data.TutorialMigrationPhase, 3);
    EXPECT_TRUE(data.ClaimedTutorialTickets);
    EXPECT_TRUE(data.CompletedFirstChapterTutorial);
    EXPECT_TRUE(data.CompletedGameTutorial);
    EXPECT_EQ(data.HandyHints.value("LeaderboardTickets").value("currentLevel"), -1);
    EXPECT_EQ(data.HandyHints.value("FirstCardPack").value("currentValue"), -1);

    // The home screen's migration leaves a record that is done and a beginner's alone.
    PlayerStateServer server;
    server.Start();
    ASSERT_TRUE(RunUntil([&] { return server.Merged(); }));
    auto beginner = std::make_shared<MvPrivateUserStateData>();
    // Phase 3 is the value the validation above ends with, so for this record the migration is
    // already done.
    beginner->TutorialMigrationPhase = 3;
    const int writesBefore = server.Writes();
    UserStateUtil::TryMigrateTutorialPhaseTEMPORARY(beginner);
    EXPECT_FALSE(beginner->CompletedGameTutorial);
    // The pointers differ because the beginner's record was never stored. Together with the
    // unchanged write count, this shows that the call touched neither the device nor the server.
    EXPECT_NE(UserStateUtil::Data(), beginner);
    EXPECT_EQ(server.Writes(), writesBefore);
}
