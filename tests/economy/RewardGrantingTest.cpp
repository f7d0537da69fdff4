/*
 * Follows rewards through RewardManager into the player's record, and checks the events and log
 * lines that come with them. Collecting installs a small catalogue and builds a matching record,
 * then Listen counts the events raised while the awards run. The last test uses the built-in
 * catalogue, since it needs real boxes to roll.
 */
#include "EconomyTesting.h"
#include "economy/rewards/RewardManager.h"
#include "support/Testing.h"

using namespace EconomyTesting;
using Global::EventCurrencies;
using Global::EventReward;

namespace {

/// A themed tile of four cards whose commons need 8, rares 6 and epics 4, and a whole tile without cards.
std::shared_ptr<MvPrivateUserStateData> Collecting()
{
    // The letters give the rarity of each card in order, so cards 1 and 2 are common, card 3 is
    // rare and card 4 epic.
    auto leaf = MakeTile("Leaf", Rarity::Common, "CCRE");
    leaf->ShardThresholdSettingsOverride = Thresholds(8, 6, 4);
    UseTable({leaf, MakeTile("Comet", Rarity::Rare, "")}, {{"Garden", {"Leaf"}}});
    // Built after UseTable, so that the record lists the tiles and cards of the table just
    // installed.
    return std::make_shared<MvPrivateUserStateData>(ListAll());
}

struct Counts {
    int unlockables = 0;
    int shards = 0;
    QList<LootboxPopupRequest> boxes;
};

Counts& Listen(RewardManager& rewards)
{
    // Static, because the subscriptions outlive this call and the handlers write to it without a
    // capture.
    static Counts counts;
    rewards.UnlockableAwarded.Subscribe(&rewards, [] { ++counts.unlockables; });
    rewards.ShardsAwarded.Subscribe(&rewards, [] { ++counts.shards; });
    rewards.LootboxPopupRequested.Subscribe(&rewards,
                                            [](const LootboxPopupRequest& request) { counts.boxes.append(request); });
    return counts;
}

} // namespace

TEST(RewardGranting, CardsStopAtTheirThresholdAndTheLastCardGrantsTheTileWithItsPopup)
{
    const auto data = Collecting();
    RewardManager& rewards = *RewardManager::Instance();
    Counts& counts = Listen(rewards);
    CapturedLog log;

    // Card 1 needs 8. Adding 5 to 7 gives 12, which completes it; a complete card is stored as -1,
    // not as its count.
    data->Shards.insert("Shard_Leaf_1", 7);
    rewards.AwardShards("Shard_Leaf_1", 5, "Test", "link", data);
    EXPECT_EQ(data->Shards.value("Shard_Leaf_1"), -1) << "complete, and the four extra cards are dropped";
    EXPECT_EQ(data->Shards.value("Shard_Leaf_2"), 0);
    EXPECT_FALSE(data->Unlockables.value("TileBack_Leaf"));

    // A complete card takes nothing more; placeholders and empty ids belong to no tile.
    rewards.AwardShards("Shard_Leaf_1", 3, "Test", "link", data);
    EXPECT_EQ(data->Shards.value("Shard_Leaf_1"), -1);
    rewards.AwardShards("", 3, "Test", "link", data);
    rewards.AwardShards(RewardTerms::ID_SHARD_COMMON, 3, "Test", "link", data);
    EXPECT_TRUE(log.Contains("shardID is null/empty"));
    EXPECT_TRUE(log.Contains("ShardList is completed"));

    // Marks the other cards complete and leaves the epic one at 3 of 4, so a single card finishes
    // the whole tile.
    data->Shards.insert("Shard_Leaf_2", -1);
    data->Shards.insert("Shard_Leaf_3", -1);
    data->Shards.insert("Shard_Leaf_4", 3);
    rewards.AwardShards("Shard_Leaf_4", 1, "Test", "link", data);
    // Completing the set unlocks the tile, stores the date and raises the same event as a tile
    // awarded directly.
    EXPECT_TRUE(data->Unlockables.value("TileBack_Leaf"));
    EXPECT_TRUE(data->UnlockableUnlockDates.contains("TileBack_Leaf"));
    EXPECT_TRUE(data->ClaimedFirstTileback);
    EXPECT_EQ(counts.unlockables, 1);
    EXPECT_TRUE(log.Contains("tile popup due for TileBack_Leaf"));
}

TEST(RewardGranting, AnOwnedOrUnknownTileChangesNothingAndADirectTileShowsNoPopup)
{
    const auto data = Collecting();
    RewardManager& rewards = *RewardManager::Instance();
    Counts& counts = Listen(rewards);
    CapturedLog log;

    // Comet has no cards and is granted outright. The final false turns its popup off, while the
    // award event is still raised.
    rewards.AwardItems(RewardUtil::ConvertToProgressionRewardContainer(
                           QList<EventReward>{EventReward(EventCurrencies::TileBack, 0, "Comet")}),
                       "Test", "link", data, false);
    EXPECT_TRUE(data->Unlockables.value("TileBack_Comet"));
    EXPECT_FALSE(log.Contains("tile popup due"));
    EXPECT_EQ(counts.unlockables, 1);

    // A copy of the whole map, so the comparison below also catches an entry added for the unknown
    // tile.
    const auto before = data->Unlockables;
    rewards.AwardUnlockable(ProgressionRewardUnlockableContainer(ProgressionUnlockableType::TileBack, "Comet"), "Test",
                            "link", data, true);
    // An id missing from the record is treated like an owned tile: it is logged and nothing is
    // inserted.
    rewards.AwardUnlockable(ProgressionRewardUnlockableContainer(ProgressionUnlockableType::TileBack, "Nowhere"),
                            "Test", "link", data, true);
    EXPECT_EQ(counts.unlockables, 1);
    EXPECT_EQ(data->Unlockables, before);
    EXPECT_FALSE(data->Unlockables.contains("TileBack_Nowhere"));
    EXPECT_TRUE(log.Contains("Already unlocked or doesn't exist! TileBack_Nowhere"));
}

TEST(RewardGranting, EachBoxAsksForItsRevealPopupPacksRollAsTheyOpenAndChestsAtOnce)
{
    // Replaces whatever small table may be installed, and must come before ListAll, which lists
    // the current catalogue.
    RewardUtil::SetRewardTable(ProgressionRewardTable::BuiltIn());
    const auto data = std::make_shared<MvPrivateUserStateData>(ListAll());
    RewardManager& rewards = *RewardManager::Instance();
    Counts& counts = Listen(rewards);

    rewards.AwardVariousDirect(
        {EventReward(EventCurrencies::CardPackCommon, 3), EventReward(EventCurrencies::CurrencyChestGold, 2)}, "Test",
        "link", data, false);
    // Each box gets a request of its own, in the order awarded: three packs at 0 to 2, then two
    // chests at 3 and 4. The loops below index by that order.
    ASSERT_EQ(counts.boxes.size(), 5);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(counts.boxes[i].CardPack);
        EXPECT_TRUE(counts.boxes[i].Rewards.isEmpty()) << "the pack rolls when its popup opens";
        EXPECT_TRUE(counts.boxes[i].AutoOpen);
    }
    for (int i = 3; i < 5; ++i) {
        EXPECT_FALSE(counts.boxes[i].CardPack);
        EXPECT_FALSE(counts.boxes[i].Rewards.isEmpty()) << "the chest is rolled before its popup";
        EXPECT_EQ(counts.boxes[i].LootboxAndSet->LootBox->LootboxID(), RewardTerms::ID_STATIC_CURRENCY_CHEST_GOLD);
    }

    // A box the catalogue lacks opens empty, rolled from nothing.
    CapturedLog log;
    // The lookup finds no box, but a popup is still requested, so whoever handles a request must
    // expect one without a LootboxAndSet.
    rewards.AwardRollLootBox(RewardUtil::GetLootboxAndSetFromID("Lootbox_Nowhere"), "Test", "link", true, false);
    ASSERT_EQ(counts.boxes.size(), 6);
    EXPECT_TRUE(counts.boxes.last().Rewards.isEmpty());
    EXPECT_FALSE(counts.boxes.last().LootboxAndSet);
    EXPECT_TRUE(log.Contains("Found no lootbox from the ID!"));
}
