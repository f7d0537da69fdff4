/*
 * Checks two passes over a reward list, merging and card generation, which both rewrite the list
 * they are given. The merge also reads the player's record, to leave out tile backs already owned.
 * The generation draws from a seeded Random, so its results repeat from run to run.
 */
#include "EconomyTesting.h"
#include "engine/core/Random.h"
#include "support/Testing.h"

using namespace EconomyTesting;
using Global::EventCurrencies;
using Global::EventReward;
using C = EventCurrencies;

TEST(RewardList, MergesByKindAndItemAndDropsWhatNeedsNoGrant)
{
    auto data = ListAll();
    data.Unlockables.insert("TileBack_Fox", true);
    // Gems lose their item text before merging, so 5 and 3 make 8, while shards merge per item: 2
    // + 1 = 3 for Shard_Owl_1. Zero tickets and negative gems go, but None stays at 0, and so does
    // an unowned tile back, listed once.
    const struct {
        QList<EventReward> in, out;
    } cases[] = {
        {{{C::Gem, 5, "Gem"}, {C::Gem, 3, ""}}, {{C::Gem, 8, ""}}},
        {{{C::Shard, 2, "Shard_Owl_1"}, {C::Shard, 3, "Shard_Owl_2"}, {C::Shard, 1, "Shard_Owl_1"}},
         {{C::Shard, 3, "Shard_Owl_1"}, {C::Shard, 3, "Shard_Owl_2"}}},
        {{{C::Ticket, 0}, {C::Gem, -4}}, {}},
        {{{C::XP, 10}, {C::None, 0}}, {{C::XP, 10}, {C::None, 0}}},
        {{{C::TileBack, 0, "Fox"},
          {C::TileBack, 0, "Owl"},
          {C::TileBack, 0, "Owl"},
          {C::TileBack, 0, "Nowhere"},
          {C::TileBack, 0, ""}},
         {{C::TileBack, 0, "Owl"}}},
    };
    for (const auto& c : cases) {
        QList<EventReward> in = c.in;
        EXPECT_EQ(RewardUtil::ValidateMergeRewardsList(in, data), c.out);
    }

    QList<EventReward> caller = {{C::Gem, 5, "Gem"}};
    RewardUtil::ValidateMergeRewardsList(caller, data);
    EXPECT_EQ(caller[0].ItemId, "");
}

TEST(RewardList, RollsCardsOfNoRarityWithTheGivenChances)
{
    Random random(7);
    QList<EventReward> rewards = {{C::Gem, 5}, {C::ShardRare, 1}, {C::Shard, 2}};
    RewardUtil::GenerateShardsWithRarity(rewards, ChanceSettings{}, &random);
    // Amounts are summed, not entries, since the pass may split or join entries: 1 rare + 2 open =
    // 3 cards.
    int cards = 0;
    for (const auto& reward : rewards)
        if (RewardUtil::IsRewardShardType(reward))
            cards += reward.Amount;
    EXPECT_EQ(cards, 3);
    EXPECT_EQ(rewards[0], EventReward(C::Gem, 5));
    EXPECT_FALSE(RewardUtil::RewardListHasUngeneratedShards(rewards));

    // 101 draws: 0..80 common, 81..95 rare, 96..100 epic.
    int seen[3] = {0, 0, 0};
    // The roll is used as an index, so the rarities must keep the values 0 to 2, common first and
    // epic last.
    for (int i = 0; i < 20000; ++i)
        ++seen[int(ChanceSettings{}.Roll(random))];
    EXPECT_NEAR(seen[0] / 20000.0, 81 / 101.0, 0.02);
    EXPECT_NEAR(seen[2] / 20000.0, 5 / 101.0, 0.01);
}
