/*
 * Checks the reward catalogue: how entries are found, how their ids are made and how imports
 * change it. Lookups go to a table object directly or through RewardUtil, which answers from the
 * one table in use; UseTable and SetRewardTable replace that table. Imports work as patches on a
 * built-in table, and the chapter and advertisement settings are likewise expected to keep usable
 * values when the incoming data is incomplete.
 */
#include "EconomyTesting.h"
#include "economy/rewards/MVAdSettings.h"
#include "economy/rewards/ProgressionChapterTable.h"
#include "support/Testing.h"

using namespace EconomyTesting;
using Global::EventCurrencies;

TEST(Catalogue, LooksTilesUpByNameOrFullIdWithTheClassicTileAsFallback)
{
    const auto table = RewardUtil::RewardTable();
    const auto fox = table->GetUnlockable("Fox", ProgressionUnlockableType::TileBack);
    EXPECT_EQ(fox, table->GetUnlockable("TileBack_Fox", ProgressionUnlockableType::TileBack));
    // An unknown name yields the classic tile and not null, so a caller cannot detect a missing
    // tile this way; UnlockableExists does that, and it takes the full id only.
    EXPECT_EQ(table->GetUnlockable("Nowhere", ProgressionUnlockableType::TileBack)->UnlockableID(), "TileBack_Classic");
    EXPECT_FALSE(table->UnlockableExists("Fox"));
    EXPECT_TRUE(table->UnlockableExists("TileBack_Fox"));
    EXPECT_FALSE(table->GetThemedSet("Forest"));
    EXPECT_TRUE(table->GetThemedSet("ThemedSet_Forest"));
    EXPECT_EQ(table->GetUnlockableCollectionType(*fox), UnlockableCollectionType::Themed);
    EXPECT_EQ(table->GetUnlockableCollectionType(*table->GetUnlockable("Apple", ProgressionUnlockableType::TileBack)),
              UnlockableCollectionType::Generic);

    MvPrivateUserStateData data;
    data.Unlockables.insert("TileBack_Classic", true);
    EXPECT_EQ(table->AcquiredTiles(data), 0);
    data.Unlockables.insert("TileBack_Fox", true);
    EXPECT_EQ(table->AcquiredTiles(data), 1);
}

TEST(Catalogue, LookupsFindTheFirstEntryOfAnIdAlsoAfterTheListsChange)
{
    const auto first = MakeTile("Fox", Rarity::Common, "CC");
    const auto second = MakeTile("Fox", Rarity::Rare, "C");
    const auto owl = MakeTile("Owl", Rarity::Epic, "CCRE");
    // Two tiles share the id TileBack_Fox, and the owl sits in two sets. In both cases the earlier
    // entry has to win: the common fox and the Night set.
    const auto table = UseTable({first, second, owl}, {{"Night", {"Owl", "Fox"}}, {"Woods", {"Owl"}}});
    EXPECT_EQ(table->GetUnlockable("Fox", ProgressionUnlockableType::TileBack), first);
    EXPECT_EQ(table->GetShard("Shard_Fox_1"), first->ShardsToUnlock[0]);
    EXPECT_EQ(RewardUtil::GetUnlockableFromShard("Shard_Fox_1"), first);
    EXPECT_EQ(RewardUtil::GetThemedSetFromUnlockable("TileBack_Owl"), table->GetThemedSet("ThemedSet_Night"));
    EXPECT_EQ(table->GetUnlockableCollectionType(*owl), UnlockableCollectionType::Themed);
    EXPECT_FALSE(table->ShardExists("Shard_Wolf_1"));

    // A tile added, a list replaced by copies, and the sets linked again: each lookup follows.
    table->Unlockables.append(MakeTile("Wolf", Rarity::Common, "C"));
    EXPECT_TRUE(table->UnlockableExists("TileBack_Wolf"));
    auto copies = table->Unlockables;
    // The copies have equal ids but are new objects, so a lookup that still remembered the old
    // list would return the old owl and fail the pointer comparison.
    for (auto& tile : copies)
        tile = std::make_shared<ProgressionRewardUnlockable>(*tile);
    table->Unlockables = copies;
    EXPECT_EQ(table->GetUnlockable("Owl", ProgressionUnlockableType::TileBack), copies[2]);
    // With Wolf as its only name, Night no longer holds the owl or the fox. After relinking, the
    // owl is found in Woods, the next set that names it, and the fox belongs to no set and counts
    // as Generic.
    table->ThemedSets[0]->AssociatedTileNames = {"Wolf"};
    table->PopulateDatabaseFromAllSources();
    EXPECT_TRUE(table->ShardExists("Shard_Wolf_1"));
    EXPECT_EQ(RewardUtil::GetThemedSetFromUnlockable("TileBack_Owl"), table->GetThemedSet("ThemedSet_Woods"));
    EXPECT_EQ(table->GetUnlockableCollectionType(*copies[0]), UnlockableCollectionType::Generic);
}

TEST(Catalogue, AnEntrysIdIsMadeOnceAndAgainWhenItsNameOrKindChanges)
{
    // Screens ask for the ids of every tile and card many times a frame.
    const auto tile = MakeTile("Fox", Rarity::Common, "C");
    const auto& card = tile->ShardsToUnlock[0];
    const QString tileID = tile->UnlockableID();
    const QString cardID = card->ConsumableID();
    // QString shares its buffer between copies, so isSharedWith is true only if the call hands out
    // the stored string; an id built again would have equal text in another buffer.
    EXPECT_TRUE(tileID.isSharedWith(tile->UnlockableID()));
    EXPECT_TRUE(cardID.isSharedWith(card->ConsumableID()));
    const ProgressionRewardUnlockableContainer shown(*tile);
    EXPECT_TRUE(shown.UnlockableID().isSharedWith(shown.UnlockableID()));

    // The name is a plain field changed in place, with no setter to announce it, so the next
    // request for the id has to notice the change itself.
    tile->UnlockableName.append("y");
    EXPECT_EQ(tile->UnlockableID(), "TileBack_Foxy");
    card->ConsumableName = "Shard_Owl_1";
    EXPECT_EQ(card->ConsumableID(), "Shard_Owl_1");
    card->ConsumableType = ProgressionConsumableType::Gem;
    // For this kind the id comes from the type alone: the name is still Shard_Owl_1, yet the id is
    // Gem.
    EXPECT_EQ(card->ConsumableID(), "Gem");
}

TEST(Catalogue, ReadAheadOnAWorkerTheFirstUseFindsTheGamesOwnAndASetOneWins)
{
    RewardUtil::ReadRewardTableAhead();
    RunFrames(1); // the frames wait for the worker
    const auto read = RewardUtil::RewardTable();
    const auto builtIn = ProgressionRewardTable::BuiltIn();
    EXPECT_EQ(read->Unlockables.size(), builtIn->Unlockables.size());
    EXPECT_EQ(read->Shards.size(), builtIn->Shards.size());
    EXPECT_EQ(read->LootBoxes.size(), builtIn->LootBoxes.size());
    EXPECT_TRUE(read->UnlockableExists("TileBack_Fox"));
    EXPECT_EQ(RewardUtil::RewardTable(), read);

    // A catalogue set while the worker still reads stays the one in use.
    RewardUtil::SetRewardTable(nullptr);
    RewardUtil::ReadRewardTableAhead();
    const auto served = std::make_shared<ProgressionRewardTable>();
    // Set before any frame has run, since it is the frame below that waits for the worker. The
    // table the worker brings back must then be dropped.
    RewardUtil::SetRewardTable(served);
    RunFrames(1);
    EXPECT_EQ(RewardUtil::RewardTable(), served);
}

TEST(Catalogue, ImportsPatchWhatTheyNameAndKeepTheRest)
{
    auto table = ProgressionRewardTable::BuiltIn();
    const auto silver = table->GetLootBox("Lootbox_ChestSilver");
    const auto silverRewards = silver->Rewards.size();
    table->ImportClientProperties([](const QString& key) -> QString {
        if (key == "NewLootboxTable")
            return R"([{"Name":"ChestGold","Rewards":[{"Reward":{"Currency":2,"Amount":99,"ItemId":""}}]}])";
        if (key == "UnlockablesConfigurationData")
            return R"({"AmountOfRareBucketsToCollect":2,
                       "UnlockableSettings":[{"ID":"Nowhere","Rarity":2},{"ID":"Fox","Rarity":0}]})";
        if (key == "DailyChallengeRewardTable")
            return "not json";
        return {};
    });
    EXPECT_EQ(table->GetLootBox("Lootbox_ChestGold")->Rewards.size(), 1);
    // The imported chest names no picture, so its old one stays, while the Rewards list it does
    // name is replaced as a whole, down to one entry.
    EXPECT_EQ(table->GetLootBox("Lootbox_ChestGold")->LootBoxImage, "chests/gold");
    EXPECT_EQ(silver->Rewards.size(), silverRewards);
    const auto& config = *table->UnlockablesConfigurationData;
    EXPECT_EQ(config.AmountOfRareBucketsToCollect, 2);
    EXPECT_EQ(config.ShardGenEpicDuplicateWorth, 100);
    EXPECT_FALSE(config.CommonTileThresholdSettings->SettingsActive);
    EXPECT_EQ(table->GetUnlockable("Fox", ProgressionUnlockableType::TileBack)->Rarity, Rarity::Common);
    // Looking up the unknown Nowhere gives the classic tile, so an import that patched whatever
    // the lookup returned would set rarity 2 here.
    EXPECT_EQ(table->GetUnlockable("Classic", ProgressionUnlockableType::TileBack)->Rarity, Rarity::Common);
    // An unreadable or missing property leaves the table that was in use.
    EXPECT_FALSE(table->DailyChallengeRewards.isEmpty());
    EXPECT_EQ(table->PvPChests.size(), 3);

    table->UseLocalData = true;
    const QString exported = table->DailyChallengeExportData;
    table->ImportDailyChallengeRewards(QList<Global::DailyChallengeReward>{});
    EXPECT_FALSE(table->DailyChallengeRewards.isEmpty());
    EXPECT_EQ(table->DailyChallengeExportData, exported);
}

TEST(Catalogue, ExportsReadBackAndTheReportFindsBrokenEntries)
{
    auto table = ProgressionRewardTable::BuiltIn();
    table->ExportAllData();
    EXPECT_EQ(FromJson<QList<LootBox>>(table->LootboxExportData.toUtf8()).size(), table->LootBoxes.size());
    const auto config = FromJson<UnlockablesConfigurationData>(table->UnlockablesConfigExportData.toUtf8());
    EXPECT_EQ(config.UnlockableSettings.size(), table->Unlockables.size());
    EXPECT_EQ(config.ShardSettings.size(), table->Shards.size());
    for (const auto& set : config.ThemedSetSettings)
        EXPECT_FALSE(set.IsEventDriven);

    // A set of one tile and a tile of two cards both break the expected counts, and the report has
    // to name each with the count it found.
    UseTable({MakeTile("Odd", Rarity::Common, "CC")}, {{"Short", {"Odd"}}});
    const QString report = RewardUtil::RewardTable()->PrintValidateDatabase();
    EXPECT_TRUE(report.contains("Short - Unlockables Count: 1"));
    EXPECT_TRUE(report.contains("TileBack_Odd - Unlockable has shards but not valid count - Shards count: 2"));
}

TEST(Catalogue, ChaptersTakeTheirPicturesByPositionAndKeepTheTableWhenTheListIsMissing)
{
    auto chapters = ProgressionChapterTable::BuiltIn();
    const int count = chapters->ProgressionChapters.size();
    const QString first = chapters->ProgressionChapters[0]->BackgroundSprite;
    chapters->ImportTable(QString());
    chapters->ImportTable(QString("[oops"));
    EXPECT_EQ(chapters->ProgressionChapters.size(), count);

    QList<ProgressionChapter> more(count + 1);
    more.last().BackgroundSprite = "🌋";
    // Pictures go by position in the list: the first chapter gets its built-in picture though the
    // import names none, and the last, one past the built-in chapters, ends up empty even though
    // the import gave it one.
    chapters->ImportTable(more);
    EXPECT_EQ(chapters->ProgressionChapters[0]->BackgroundSprite, first);
    EXPECT_TRUE(chapters->ProgressionChapters.last()->BackgroundSprite.isEmpty());
    chapters->ImportTable(QList<ProgressionChapter>(2));
    // MaxChapter is the last index, so two chapters give 1. The import of five below would give 4
    // if UseLocalData did not block it.
    EXPECT_EQ(chapters->MaxChapter(), 1);
    chapters->UseLocalData = true;
    const QString exported = chapters->ExportData;
    chapters->ImportTable(QList<ProgressionChapter>(5));
    EXPECT_EQ(chapters->MaxChapter(), 1);
    EXPECT_EQ(chapters->ExportData, exported);
}

TEST(Catalogue, AdvertisementSettingsKeepTheirDefaultsForWhatATableLeavesOut)
{
    const auto absent = FromJson<AdSettings>("{}");
    EXPECT_EQ(absent.AmountOfAdsPerDay, 5);
    EXPECT_FLOAT_EQ(absent.TimeBetweenAdViewInHours, 2);
    EXPECT_EQ(absent.RewardCurrency, EventCurrencies::None);
    // Each placement's built-in settings must allow at least one ad a day; the property name in
    // the message tells which one failed.
    for (const QString property : {"PvpRewardedVideoSettings", "ShopCloseRewardedVideoSettings",
                                   "LeaderboardRewardedVideoSettings", "InterstitialVideoSettings"})
        EXPECT_GT(MVAdSettings::BuiltIn(property)->Settings()->AmountOfAdsPerDay, 0) << property;
}
