#include "EconomyTesting.h"
#include "support/Testing.h"

using namespace EconomyTesting;
using Currency = CorvaneConfig::CurrencyId;

namespace {

/// Four themed tiles in progress, each with cards C C R E; `complete` lists the cards already finished.
MvPrivateUserStateData Collecting(const QStringList& complete = {})
{
    QList<std::shared_ptr<ProgressionRewardUnlockable>> tiles;
    for (const QString& name : {"Ant", "Bee", "Cat", "Dog"}) {
        auto tile = MakeTile(name, Rarity::Common, "CCRE");
        tile->ShardThresholdSettingsOverride = Thresholds(8, 6, 4);
        tiles.append(tile);
    }
    auto table = UseTable(tiles, {{"Zoo", {"Ant", "Bee", "Cat", "Dog"}}});
    table->UnlockablesConfigurationData->CardStackCommonSettings = {2, 3, 50, 0};
    table->UnlockablesConfigurationData->CardStackRareSettings = {1, 2, 80, 0};
    table->UnlockablesConfigurationData->CardStackEpicSettings = {1, 1, 120, 30};
    MvPrivateUserStateData data = ListAll();
    for (const auto& tile : tiles)
        data.Shards.insert(tile->ShardsToUnlock[0]->ConsumableID(), 1);
    for (const QString& card : complete)
        data.Shards.insert("Shard_" + card, -1);
    return data;
}

void Targets(int common, int rare, int epic)
{
    auto& config = *RewardUtil::RewardTable()->UnlockablesConfigurationData;
    config.CardStackCommonSettings.TargetAmountOfStacks = common;
    config.CardStackRareSettings.TargetAmountOfStacks = rare;
    config.CardStackEpicSettings.TargetAmountOfStacks = epic;
}

/// The rarity letter of each stack, and its price.
QString Shape(const QList<CardStackData>& offer)
{
    QStringList shape;
    for (const CardStackData& stack : offer) {
        const auto card = RewardUtil::GetShard(stack.CardID);
        const QString rarity = card->Rarity == Rarity::Common ? "C" : card->Rarity == Rarity::Rare ? "R" : "E";
        shape.append(rarity + QString::number(stack.PurchaseCost) +
                     (stack.PurchaseCurrency == Currency::Gem               ? "g"
                      : stack.PurchaseCurrency == Currency::CustomCurrency1 ? "d"
                                                                            : "?"));
    }
    return shape.join(" ");
}

} // namespace

TEST(CardStacks, OffersDrawCommonRareEpicInTurnAndPassMissingStacksOn)
{
    struct Case {
        QStringList complete;
        int common, rare, epic;
        QString shape;
    };
    const QStringList allCommons = {"Ant_1", "Ant_2", "Bee_1", "Bee_2", "Cat_1", "Cat_2", "Dog_1", "Dog_2"};
    const QList<Case> cases = {
        {{}, 2, 1, 1, "C50d R80d E120d C50d"},
        // No commons: their stacks become rare ones.
        {allCommons, 2, 1, 1, "R80d E120d R80d R80d"},
        // One rare only: the rare stacks left over become epic ones.
        {{"Bee_3", "Cat_3", "Dog_3"}, 0, 3, 1, "R80d E120d E120d E120d"},
        // Epic stacks alone: the first two in dust, the rest in gems.
        {{}, 0, 0, 4, "E120d E120d E30g E30g"},
        // Too few candidates: the offer is shorter.
        {{"Ant_4", "Bee_4", "Cat_4"}, 0, 0, 3, "E120d"},
        {{}, 0, 0, 0, ""},
    };
    for (const Case& each : cases) {
        MvPrivateUserStateData data = Collecting(each.complete);
        Targets(each.common, each.rare, each.epic);
        const auto offer = RewardUtil::GenerateNewCardStacks(data);
        EXPECT_EQ(Shape(offer), each.shape) << each.common << each.rare << each.epic << " " << each.complete.join(",");
        QStringList cards;
        for (const CardStackData& stack : offer) {
            EXPECT_FALSE(cards.contains(stack.CardID)) << "no card twice";
            cards.append(stack.CardID);
            EXPECT_FALSE(stack.Purchased);
            EXPECT_EQ(stack.StackUpdatedOn->Date(), std::optional(TestStartTime));
        }
        EXPECT_TRUE(data.CardStacks.isEmpty());
    }
}

TEST(CardStacks, TheLastOfferIsLeftOutUnlessItIsAllARarityHas)
{
    MvPrivateUserStateData data = Collecting({"Bee_3", "Cat_3", "Dog_3", "Bee_4", "Cat_4", "Dog_4"});
    Targets(0, 1, 1);
    // One rare and one epic candidate: offered again. Two of the commons were offered last time: the others are.
    data.CardStacks = {CardStackData{nullptr, "Shard_Ant_3"}, CardStackData{nullptr, "Shard_Ant_4"},
                       CardStackData{nullptr, "Shard_Ant_1"}, CardStackData{nullptr, "Shard_Bee_1"}};
    auto offer = RewardUtil::GenerateNewCardStacks(data);
    ASSERT_EQ(offer.size(), 2);
    EXPECT_EQ(offer[0].CardID, "Shard_Ant_3");
    EXPECT_EQ(offer[1].CardID, "Shard_Ant_4");

    Targets(6, 0, 0);
    data.CardStacks = {CardStackData{nullptr, "Shard_Ant_1"}, CardStackData{nullptr, "Shard_Bee_1"}};
    offer = RewardUtil::GenerateNewCardStacks(data);
    ASSERT_EQ(offer.size(), 6);
    for (const CardStackData& stack : offer)
        EXPECT_TRUE(stack.CardID != "Shard_Ant_1" && stack.CardID != "Shard_Bee_1") << stack.CardID;

    // The cards each stack may hold are what its shard still misses.
    const auto missing = RewardUtil::GetShardsAndAmountsCollectible(Rarity::Common, data);
    EXPECT_TRUE(missing.contains(std::pair<QString, int>("Shard_Ant_1", 7)));
    EXPECT_TRUE(missing.contains(std::pair<QString, int>("Shard_Ant_2", 8)));
}
