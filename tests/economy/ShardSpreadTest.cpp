#include "EconomyTesting.h"
#include "support/Testing.h"

using namespace EconomyTesting;
using Global::EventReward;
using C = Global::EventCurrencies;

namespace {

/// Two themed sets over tiles of four cards each, every card needing two copies, the diploma owned.
MvPrivateUserStateData Forest()
{
    UseTable({MakeTile("Diploma", Rarity::Common, ""), MakeTile("A", Rarity::Common, "CCRE"),
              MakeTile("B", Rarity::Common, "CRRE"), MakeTile("H", Rarity::Common, "CRRC")},
             {{"Forest", {"A", "B"}}, {"Hills", {"H"}}});
    RewardUtil::RewardTable()->UnlockablesConfigurationData->CommonTileThresholdSettings = Thresholds(2, 2, 2);
    auto data = ListAll();
    data.Unlockables.insert("TileBack_Diploma", true);
    return data;
}

} // namespace

TEST(ShardSpread, CardsGoToTheRoomiestTileOfTheSetAndSpillIntoDust)
{
    auto data = Forest();
    const int rareWorth = RewardTerms::SHARD_GEN_RARE_DUPLICATE_WORTH();
    const struct {
        QList<EventReward> in, out;
        QMap<QString, int> held;
    } cases[] = {
        // Two open common cards make A roomier than B; its first common card takes the one.
        {{{C::Gem, 4}, {C::ShardCommon, 1, "ThemedSet_Forest"}}, {{C::Gem, 4}, {C::Shard, 1, "Shard_A_1"}}},
        // H has no epic cards: they land on its rare ones, one card per shard each pass.
        {{{C::ShardEpic, 3, "ThemedSet_Hills"}}, {{C::Shard, 2, "Shard_H_2"}, {C::Shard, 1, "Shard_H_3"}}},
        // Every rare card complete already: each incoming rare card is worth dust.
        {{{C::ShardRare, 2, "ThemedSet_Hills"}},
         {{C::Shard, 1, "Shard_H_2"}, {C::Shard, 1, "Shard_H_3"}, {C::CraftingDust, 2 * rareWorth}},
         {{"Shard_H_2", -1}, {"Shard_H_3", -1}}},
        // One rare card short of complete: the first fills it, the rest become dust once all rare are complete.
        {{{C::ShardRare, 3, "ThemedSet_Hills"}},
         {{C::Shard, 2, "Shard_H_2"}, {C::Shard, 1, "Shard_H_3"}, {C::CraftingDust, 2 * rareWorth}},
         {{"Shard_H_2", 1}, {"Shard_H_3", -1}}},
    };
    for (const auto& c : cases) {
        auto record = data;
        for (auto [shard, count] : c.held.asKeyValueRange())
            record.Shards.insert(shard, count);
        QList<EventReward> list = c.in;
        RewardUtil::GenerateShardsForTileback(list, record);
        EXPECT_EQ(list, c.out);
    }
}

TEST(ShardSpread, TheDiplomaComesFirstAndSurplusIsPricedInDust)
{
    auto data = Forest();
    EXPECT_EQ(
        RewardUtil::GetBestThemedSetForDistribution({{C::Gem, 1, "ThemedSet_Forest"}, {C::Shard, 1, "ThemedSet_Hills"}})
            ->ID(),
        "ThemedSet_Hills");
    EXPECT_EQ(RewardUtil::GetBestThemedSetForDistribution({{C::ShardRare, 1}}), nullptr);

    data.Unlockables.insert("TileBack_Diploma", false);
    EXPECT_EQ(RewardUtil::GetBestTileForShardDistribution({{C::ShardCommon, 1, "ThemedSet_Forest"}}, data,
                                                          RewardUtil::GetThemedSet("ThemedSet_Forest"))
                  ->UnlockableID(),
              "TileBack_Diploma");

    data.Shards.insert("Shard_A_1", 1);
    const int commonWorth = RewardTerms::SHARD_GEN_COMMON_DUPLICATE_WORTH();
    EXPECT_EQ(RewardUtil::GetDustRewardForShardReward({C::Shard, 5, "Shard_A_1"}, data),
              EventReward(C::CraftingDust, 4 * commonWorth));
    EXPECT_EQ(RewardUtil::GetDustRewardForShardReward({C::Shard, 1, "Shard_A_1"}, data),
              EventReward(C::CraftingDust, 0));
    EXPECT_EQ(RewardUtil::GetDustRewardForShardReward({C::Shard, 1, "Shard_Nowhere_1"}, data), std::nullopt);
}
