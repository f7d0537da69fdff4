/*
 * Checks the translation between event rewards, as the server lists them, and the containers the
 * game works with. Most cases convert one way, compare ids, names, rarity and images, and convert
 * back to see that the reward is unchanged. Lookups go to the reward table that RewardUtil holds.
 */
#include "economy/rewards/RewardUtil.h"
#include "support/Testing.h"

using namespace Economy;
using Global::EventCurrencies;
using Global::EventReward;
using C = EventCurrencies;

TEST(RewardConversion, CardPackListsHoldCardsAndDustOnly)
{
    const struct {
        QList<EventReward> rewards;
        // A list needs at least one card, and may hold nothing but cards and dust. Dust alone, an
        // empty list, or a card beside gems is refused.
        bool suitable;
    } cases[] = {
        {{{C::ShardRare, 2}, {C::CraftingDust, 30}}, true},
        {{{C::CraftingDust, 30}}, false},
        {{{C::ShardCommon, 5}, {C::Gem, 10}}, false},
        {{}, false},
        {{{C::Shard, 4, "Shard_Fox_1"}}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RewardUtil::IsRewardListSuitableForCardPack(c.rewards), c.suitable);
}

TEST(RewardConversion, TilesConvertBackInTheFormStored)
{
    // The short and the full form lead to the same id and translation key, yet converting back
    // returns the form that went in, so stored rewards still compare equal.
    for (const QString item : {"Fox", "TileBack_Fox"}) {
        const auto container = RewardUtil::ConvertToProgressionRewardContainer(EventReward(C::TileBack, 0, item));
        // The static_cast below is valid only for an unlockable container, so a wrong type must
        // end the test here.
        ASSERT_EQ(container->GetRewardType(), ProgressionRewardType::Unlockable);
        const auto& tile = static_cast<const ProgressionRewardUnlockableContainer&>(*container);
        EXPECT_EQ(tile.UnlockableID(), "TileBack_Fox");
        EXPECT_EQ(tile.UnlockableNameTranslationKey, "tile_fox_name");
        EXPECT_EQ(RewardUtil::ConvertToEventReward(*container), EventReward(C::TileBack, 0, item));
    }
    // A name the catalogue lacks takes the classic look but keeps its own id.
    const ProgressionRewardUnlockableContainer unknown(ProgressionUnlockableType::TileBack, "Nowhere");
    EXPECT_EQ(unknown.UnlockableID(), "TileBack_Nowhere");
    EXPECT_EQ(unknown.TilebackMaterial, "tiles/classic");
}

TEST(RewardConversion, ChestsAreNamedOnlyInsideALists)
{
    const EventReward gold(C::CurrencyChestGold, 1, "Lootbox_ChestGold");
    const auto alone = std::dynamic_pointer_cast<ProgressionRewardConsumableContainer>(
        RewardUtil::ConvertToProgressionRewardContainer(gold));
    // The list overload fills in ConsumableName where the single one leaves it empty. The id is
    // the same both ways, so it is the value to compare by.
    const auto listed = std::dynamic_pointer_cast<ProgressionRewardConsumableContainer>(
        RewardUtil::ConvertToProgressionRewardContainer(QList<EventReward>{gold})[0]);
    EXPECT_TRUE(alone->ConsumableName.isEmpty());
    EXPECT_EQ(listed->ConsumableName, "Lootbox_ChestGold");
    EXPECT_EQ(alone->ConsumableID(), "Lootbox_ChestGold");
    EXPECT_EQ(listed->ConsumableID(), "Lootbox_ChestGold");

    // The None entry is dropped with a log line and the XP entry stays, which makes one container
    // out of two rewards.
    CapturedLog log;
    EXPECT_TRUE(RewardUtil::ConvertToProgressionRewardContainer(QList<EventReward>{{C::None, 0}, {C::XP, 5}}).size() ==
                1);
    EXPECT_TRUE(log.Contains("Ignored 'None' Reward during conversion"));
}

TEST(RewardConversion, ContainersReportIdsRarityAndImages)
{
    const ProgressionRewardConsumableContainer pack(ProgressionConsumableType::CardPackRare, 1, "ThemedSet_Ocean");
    // The id joins the box and its card set with '#'; without a set the separator is left out too.
    // Converting back puts this whole id into the reward's item.
    EXPECT_EQ(pack.ConsumableID(), "Lootbox_CardPackRare#ThemedSet_Ocean");
    EXPECT_EQ(pack.Rarity, Rarity::Rare);
    EXPECT_EQ(RewardUtil::ConvertToEventReward(pack),
              EventReward(C::CardPackRare, 1, "Lootbox_CardPackRare#ThemedSet_Ocean"));
    EXPECT_EQ(ProgressionRewardConsumableContainer(ProgressionConsumableType::CardPackRare, 1, "").ConsumableID(),
              "Lootbox_CardPackRare");

    // With no card named, the rarity comes from the consumable type and the image is the general
    // card sprite.
    const ProgressionRewardConsumableContainer epic(ProgressionConsumableType::ShardEpic, 3, "");
    EXPECT_EQ(epic.Rarity, Rarity::Epic);
    EXPECT_EQ(epic.ConsumableImage, RewardUtil::RewardTable()->RewardSprites["UnlockableShardRewardSprite"]);
    EXPECT_EQ(RewardUtil::ConvertToEventReward(epic), EventReward(C::ShardEpic, 3, ""));

    // A missing "Shard_" prefix is added and an existing one is not doubled.
    for (const QString name : {"Fox_1", "Shard_Fox_1"}) {
        const ProgressionRewardConsumableContainer card(ProgressionConsumableType::Shard, 2, name);
        EXPECT_EQ(card.ConsumableID(), "Shard_Fox_1");
        EXPECT_EQ(card.Rarity, Rarity::Common);
        EXPECT_EQ(card.ConsumableNameTranslationKey, "tile_fox_card_1"); // each card of a design has its own name
    }
    EXPECT_EQ(RewardUtil::GetConsumableImageSmall(ProgressionConsumableType::ShardRare, ""),
              RewardUtil::RewardTable()->RewardSprites["UnlockableShardRewardSpriteSmall"]);
    // A named card shows the picture of its own design in place of the general sprite.
    EXPECT_EQ(RewardUtil::GetConsumableImageLarge(ProgressionConsumableType::Shard, "Shard_Fox_1"), "🦊");
}
