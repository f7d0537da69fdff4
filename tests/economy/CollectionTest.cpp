/*
 * Checks the collection rules in RewardUtil against small tables built for each case: which bucket
 * a tile falls into, how far a tile or a themed set has come, which buckets a player holds, and
 * which journey offers a set. A test that needs a table installs it with UseTable before it calls
 * ListAll, then edits the returned record by hand to put the player in the wanted state.
 * RewardUtil reads the table globally but takes the record as an argument, so a change to the
 * table's configuration in mid-test counts from the next call.
 */
#include "EconomyTesting.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "support/Testing.h"

using namespace EconomyTesting;

TEST(Collection, TilesFallIntoBucketKindsByRarityAndCards)
{
    // Rarity alone does not decide the kind. Two Common tiles part ways by their cards: CCRE,
    // which holds an epic card, goes to CommonBAndRare, while CCCR goes to CommonA. The Rare tile
    // with the same CCCR cards still goes to Rare.
    const struct {
        Rarity rarity;
        QString cards;
        TileBucketType type;
    } cases[] = {
        {Rarity::Common, "CCRE", TileBucketType::CommonBAndRare},
        {Rarity::Common, "CCCR", TileBucketType::CommonA},
        {Rarity::Rare, "CCCR", TileBucketType::Rare},
        {Rarity::Epic, "CCCC", TileBucketType::Epic},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RewardUtil::GetBucketTypeForTile(*MakeTile("T", c.rarity, c.cards)), c.type);
}

TEST(Collection, ThemedProgressCountsCompleteCardsAtTheirThreshold)
{
    UseTable({MakeTile("A", Rarity::Common, "CCRE"), MakeTile("B", Rarity::Common, "C"),
              MakeTile("C", Rarity::Common, "C"), MakeTile("D", Rarity::Common, "C"),
              MakeTile("Whole", Rarity::Common, "")},
             {{"Set", {"A", "B", "C", "D"}}});
    // The thresholds are for common, rare and epic cards in that order, so the cards of tile A
    // (CCRE) need 10, 10, 20 and 40, which makes 80 in all.
    RewardUtil::RewardTable()->UnlockablesConfigurationData->CommonTileThresholdSettings = Thresholds(10, 20, 40);
    auto data = ListAll();
    // A stored amount of -1 marks a complete card. It counts as its full threshold, so progress is
    // (10 + 5) / 80, and GetShardAmountReal turns the -1 back into 10.
    data.Shards.insert("Shard_A_1", -1);
    data.Shards.insert("Shard_A_2", 5);
    EXPECT_FLOAT_EQ(RewardUtil::GetUnlockableProgressPercent("TileBack_A", data), 15.0f / 80.0f);
    EXPECT_EQ(RewardUtil::GetShardAmountReal("Shard_A_1", data), 10);
    EXPECT_EQ(RewardUtil::GetShardThreshold("Shard_A_4", data), 40);
    // An unknown card gives -1 rather than 0, so a caller can tell it from a real threshold.
    EXPECT_EQ(RewardUtil::GetShardThreshold("Shard_Missing", data), -1);
    EXPECT_EQ(RewardUtil::GetAllTilesInProgress(data).size(), 1);
    EXPECT_TRUE(RewardUtil::IsThemedSetStarted(RewardUtil::GetThemedSet("ThemedSet_Set"), data));

    // A tile granted whole has no thresholds: its progress is its owned flag.
    EXPECT_FLOAT_EQ(RewardUtil::GetUnlockableProgressPercent("TileBack_Whole", data), 0);
    data.Unlockables.insert("TileBack_Whole", true);
    EXPECT_FLOAT_EQ(RewardUtil::GetUnlockableProgressPercent("TileBack_Whole", data), 1);

    // One card still being counted keeps the list open. A list without cards counts as complete.
    EXPECT_FALSE(RewardUtil::IsShardListCompleted(QList<ShardAndAmount>{{"A", -1}, {"B", 3}}));
    EXPECT_TRUE(RewardUtil::IsShardListCompleted(QList<ShardAndAmount>{{"A", -1}, {"B", -1}}));
    EXPECT_TRUE(RewardUtil::IsShardListCompleted(QList<ShardAndAmount>{}));
}

TEST(Collection, BucketsFollowTheConfiguredNumbers)
{
    UseTable({MakeTile("R1", Rarity::Rare, "CRRE"), MakeTile("R2", Rarity::Rare, "CRRE"),
              MakeTile("R3", Rarity::Rare, "CRRE"), MakeTile("Diploma", Rarity::Common, "CCCR")});
    // The reference reaches into the installed table, so the numbers set here are the ones
    // ValidateGenericTileBuckets reads, and lowering one later in the test changes its next
    // result.
    auto& config = *RewardUtil::RewardTable()->UnlockablesConfigurationData;
    config.AmountOfCommonABucketsToCollect = 1;
    config.AmountOfCommonBAndRareBucketsToCollect = 0;
    config.AmountOfRareBucketsToCollect = 2;
    config.AmountOfEpicBucketsToCollect = 0;
    config.OverrideTileThresholdSettingsRare = {Thresholds(1, 2, 3)};
    auto data = ListAll();
    data.Unlockables.insert("TileBack_R1", true);
    // This bucket belongs to a tile the player already owns, and its 9, 9, 9 thresholds match no
    // setting, so a leftover would be easy to spot.
    data.GenericTileBuckets = {{"TileBack_R1", TileBucketType::Rare, Thresholds(9, 9, 9)}};

    CapturedLog log;
    RewardUtil::ValidateGenericTileBuckets(data);
    // The collected tile's bucket goes; R2 and R3 come in; the Diploma never gets a bucket.
    QStringList held;
    // The ids are sorted before the comparison because the order in which new buckets are picked
    // is not part of the rule.
    for (const auto& bucket : data.GenericTileBuckets)
        held.append(bucket.TileCollectedID);
    held.sort();
    EXPECT_EQ(held, QStringList({"TileBack_R2", "TileBack_R3"}));
    EXPECT_TRUE(log.Contains("Failed to add CommonA bucket - generated null."));
    // One Rare tile is owned, so new Rare buckets take entry 1 of the list, which is absent: the global thresholds.
    EXPECT_EQ(data.GenericTileBuckets[0].ShardThresholdSettings, config.RareTileThresholdSettings);

    const auto diploma = RewardUtil::GetUnlockable("Diploma");
    // A tile's own override decides its thresholds, even for the Diploma, which has no bucket to
    // take them from.
    diploma->ShardThresholdSettingsOverride = Thresholds(3, 1, 1);
    EXPECT_EQ(RewardUtil::GetCurrentThresholdSettingsForUnlockable(*diploma, data),
              diploma->ShardThresholdSettingsOverride);

    config.AmountOfRareBucketsToCollect = 1;
    // With two Rare buckets held and one allowed, the one at the front is dropped. The id is noted
    // first because validation changes the list.
    const QString later = data.GenericTileBuckets[1].TileCollectedID;
    RewardUtil::ValidateGenericTileBuckets(data);
    ASSERT_EQ(data.GenericTileBuckets.size(), 1);
    EXPECT_EQ(data.GenericTileBuckets[0].TileCollectedID, later);
}

TEST(Collection, AlbumIndexStaysWithinTheAlbumList)
{
    QList<std::shared_ptr<ProgressionRewardUnlockable>> tiles;
    // These tiles have no cards, so owning one depends on its flag in Unlockables alone.
    for (int i = 0; i < 40; ++i)
        tiles.append(MakeTile(Format("T{0}", i), Rarity::Common, ""));
    UseTable(tiles);
    auto data = ListAll();
    for (int i = 0; i < 12; ++i) {
        data.Unlockables.insert(Format("TileBack_T{0}", i), true);
        data.TileAlbumOrderAndData.append({Format("TileBack_T{0}", i), 0, false});
    }
    // Twelve album entries have the indices 0 to 11, so 11 is the highest index that still lies in
    // the list, though the table has 40 tiles.
    EXPECT_EQ(RewardUtil::GetUnlockedAlbumIndex(data), 11);
}

TEST(Collection, ThemedSetsFindTheJourneysThatOfferThem)
{
    UseTable({MakeTile("A", Rarity::Common, "CCCR")}, {{"Snow", {"A"}}, {"Sea", {"A"}}});
    const auto snow = RewardUtil::GetThemedSet("ThemedSet_Snow");
    snow->IsEventDriven = true;
    // The journey gets no dates here. NeverEnding is what lets it count as current at whatever
    // time the test runs.
    const auto journey = [](const QString& id, const QString& set) {
        auto config = std::make_shared<JourneysEventConfiguration>();
        config->EventName = id;
        config->EventGameType = EventGameType::Journey;
        config->NeverEnding = true;
        config->ThemedSetID = set;
        return std::shared_ptr<EventConfigurationBase>(config);
    };
    const QList<std::shared_ptr<EventConfigurationBase>> events = {journey("first", "ThemedSet_Snow"),
                                                                   journey("second", "ThemedSet_Snow")};
    // When two journeys offer the same set, the two lookups differ: the one for a single set
    // returns the first match, while the one for all sets ends with the last. Sea has no journey
    // and still gets a pair, with an empty event id.
    EXPECT_EQ(RewardUtil::GetCurrentEventForThemedSet(*snow, events), events[0]->EventID());
    const auto pairs = RewardUtil::GetCurrentEventsForThemedSets(events);
    ASSERT_EQ(pairs.size(), 2);
    EXPECT_EQ(pairs[0].first, events[1]->EventID());
    EXPECT_EQ(pairs[1].first, "");
}
