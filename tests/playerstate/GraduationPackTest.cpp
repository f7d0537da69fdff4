/*
 * Checks how a shard reward becomes cards by rarity, for a logged-in player whose diploma is first
 * missing and then owned.
 */
#include "PlayerStateTesting.h"
#include "economy/rewards/ChanceSettings.h"
#include "economy/rewards/RewardUtil.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/model/Model.h"

using Global::EventReward;
using C = Global::EventCurrencies;

TEST(GraduationPack, TheFirstPackIsNineCommonAndOneRareUntilTheDiplomaIsOwned)
{
    PlayerStateServer server;
    server.Start();
    // Start returns at login, so the test waits here for the merge before it edits the player's
    // record.
    ASSERT_TRUE(RunUntil([&] { return server.Merged(); }));
    auto& onboarding = Global::Model::getInstance().onboardingSettings;
    onboarding.GraduationCardPackEnabled = true;
    const auto player = UserStateUtil::Data();
    player->Unlockables.insert("TileBack_Diploma", false);

    const Economy::ChanceSettings chances;
    QList<EventReward> pack = {{C::Gem, 5}, {C::Shard, 30}};
    Economy::RewardUtil::GenerateShardsWithRarity(pack, chances, nullptr);
    // The 30 shards become ten cards, 9 common and 1 rare, in the place of the shard entry; the
    // gems stay as they were.
    EXPECT_EQ(pack, (QList<EventReward>{{C::Gem, 5}, {C::ShardCommon, 9}, {C::ShardRare, 1}}));

    QList<EventReward> empty = {{C::Shard, 0}};
    Economy::RewardUtil::GenerateShardsWithRarity(empty, chances, nullptr);
    EXPECT_TRUE(empty.isEmpty());

    player->Unlockables.insert("TileBack_Diploma", true);
    QList<EventReward> later = {{C::Shard, 30}};
    Economy::RewardUtil::GenerateShardsWithRarity(later, chances, nullptr);
    int cards = 0;
    for (const EventReward& reward : later)
        cards += reward.Amount;
    // With the diploma owned, only the total is fixed.
    EXPECT_EQ(cards, 30);
    onboarding.GraduationCardPackEnabled = false;
}
