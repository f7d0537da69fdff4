/*
 * Fixes the expected results of building, splitting and resolving reward ids, using literal
 * strings. The first test covers the string helpers alone. The other two resolve a string, then an
 * EventReward, to a loot box whose themed set may be absent; when no box matches, the whole result
 * is empty.
 */
#include "economy/rewards/RewardTerms.h"
#include "economy/rewards/RewardUtil.h"
#include "support/Testing.h"

using namespace Economy;
using Global::EventCurrencies;
using Global::EventReward;

TEST(RewardIds, FullIdsCollapseADoubledPrefixOnce)
{
    // An id that already starts with the prefix comes back unchanged, even with two of them, so
    // the result may still hold a doubled prefix. An empty id gives the bare prefix.
    const struct {
        QString prefix, id, full;
    } cases[] = {
        {"TileBack_", "Fox", "TileBack_Fox"},
        {"TileBack_", "TileBack_Fox", "TileBack_Fox"},
        {"TileBack_", "TileBack_TileBack_Fox", "TileBack_TileBack_Fox"},
        {"Shard_", "Shard_Fox_1", "Shard_Fox_1"},
        {"Lootbox_", "", "Lootbox_"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RewardTerms::GetFullRewardID(c.prefix, c.id), c.full) << c.id;
    EXPECT_EQ(RewardTerms::ExtractIDAndMeta("Lootbox_CardPackRare").size(), 1);
    EXPECT_EQ(RewardTerms::ExtractIDAndMeta("Lootbox_CardPackRare#ThemedSet_Ocean"),
              QStringList({"Lootbox_CardPackRare", "ThemedSet_Ocean"}));
    EXPECT_EQ(RewardTerms::AddMetaToID("Lootbox_CardPackRare", "ThemedSet_Ocean"),
              "Lootbox_CardPackRare#ThemedSet_Ocean");
}

TEST(RewardIds, LegacyAndBareBoxIdsResolveToTheChests)
{
    for (const QString id : {"Lootbox_Gold", "Gold", "ChestGold", "Lootbox_ChestGold"}) {
        const auto found = RewardUtil::GetLootboxAndSetFromID(id);
        ASSERT_TRUE(found) << id;
        EXPECT_EQ(found->LootBox->LootboxID(), "Lootbox_ChestGold");
        EXPECT_FALSE(found->ThemedSet);
    }
    const auto bound = RewardUtil::GetLootboxAndSetFromID("CardPackRare#ThemedSet_Ocean");
    ASSERT_TRUE(bound);
    EXPECT_EQ(bound->LootBox->LootboxID(), "Lootbox_CardPackRare");
    EXPECT_EQ(bound->ThemedSet->ID(), "ThemedSet_Ocean");
    EXPECT_EQ(RewardUtil::GetMigratedLootboxName("Lootbox_Standard"), "Lootbox_ChestBronze");
    // A name with no migration passes through unchanged, so getting a name back does not show that
    // it was migrated.
    EXPECT_EQ(RewardUtil::GetMigratedLootboxName("Lootbox_Other"), "Lootbox_Other");
}

TEST(RewardIds, RewardsOpenTheirBoxes)
{
    const auto pack = [](const QString& item) {
        return RewardUtil::GetLootboxAndSetFromEventReward(EventReward(EventCurrencies::CardPackEpic, 1, item));
    };
    EXPECT_FALSE(pack("Shard_Fox_1")->ThemedSet);
    EXPECT_EQ(pack("ThemedSet_Forest")->ThemedSet->ID(), "ThemedSet_Forest");
    EXPECT_EQ(pack("")->LootBox->LootboxID(), "Lootbox_CardPackEpic");
    EXPECT_EQ(RewardUtil::GetLootboxAndSetFromEventReward(EventReward(EventCurrencies::CurrencyChestBronze, 1))
                  ->LootBox->LootboxID(),
              "Lootbox_ChestBronze");
    EXPECT_FALSE(RewardUtil::GetLootboxAndSetFromEventReward(EventReward(EventCurrencies::Gem, 5)));

    CapturedLog log;
    // The empty item id leaves nothing to find here, unlike the card pack above, whose currency
    // alone settles the box.
    EXPECT_FALSE(RewardUtil::GetLootboxAndSetFromEventReward(EventReward(EventCurrencies::Lootbox, 1, "")));
    EXPECT_TRUE(log.Contains("Found no lootbox from the ID!"));
}
