/*
 * Checks how a loot box turns its entries into rewards, how it takes over curves from the server,
 * and what its balancing tools report. An entry with a range draws its amount through a
 * probability curve, and one without keeps its fixed amount. Cards are dealt by rarity, and a roll
 * takes its seed from the clock. The tests pin down chance with constant curves, fixed seeds or
 * virtual time, or check only what holds for any draw.
 */
#include "economy/rewards/LootBox.h"
#include "EconomyTesting.h"
#include "economy/rewards/ThemedUnlockableSet.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "support/Testing.h"

using namespace Economy;
using Global::EventReward;
using C = Global::EventCurrencies;

namespace {

LootBoxReward Entry(C currency, int amount, bool useRange = false, int low = 0, int high = 0, Curve curve = {})
{
    LootBoxReward entry;
    entry.Reward = EventReward(currency, amount);
    entry.UseRange = useRange;
    entry.MinAmount = low;
    entry.MaxAmount = high;
    entry.ProbabilityCurve = curve;
    return entry;
}

// A curve with a single key has the same value everywhere, so the random number drawn no longer
// matters and the amount can be foretold.
Curve Level(float value)
{
    return Curve{{Keyframe{0, value, 0, 0}}};
}

} // namespace

TEST(LootBox, DrawnAmountsStayWithinTheRange)
{
    Random random(7);
    const struct {
        float curveValue;
        int amount;
    } cases[] = {{1.5f, 20}, {-0.2f, 10}, {0.5f, 15}, {0.99f, 19}};
    for (const auto& c : cases) {
        const LootBoxReward rolled(EventReward(C::Gem, 1), "", true, 10, 20, &random, Level(c.curveValue));
        EXPECT_EQ(rolled.Reward.Amount, c.amount) << c.curveValue;
    }
    // Without the range flag, the range and the curve are ignored.
    const LootBoxReward fixed(EventReward(C::Gem, 4), "", false, 10, 20, &random, Level(1));
    EXPECT_EQ(fixed.Reward.Amount, 4);
}

TEST(LootBox, GrantsEveryEntryAndTurnsCardsIntoRarityCardsOfTheThemedSet)
{
    LootBox box;
    box.Name = "Pack";
    box.Rewards = {Entry(C::Shard, 3), Entry(C::CraftingDust, 50)};
    EXPECT_TRUE(box.IsCardPackType());

    auto set = std::make_shared<ThemedUnlockableSet>();
    set->Name = "Forest";
    const auto rolled = box.Roll(set);
    EXPECT_EQ(box.CurrentThemedUnlockableSetId, "ThemedSet_Forest");
    ASSERT_GE(rolled.size(), 2);
    // The dust comes first although its entry stands second; the cards follow it.
    EXPECT_EQ(rolled[0], EventReward(C::CraftingDust, 50));
    int cards = 0;
    for (int i = 1; i < rolled.size(); ++i) {
        EXPECT_TRUE(rolled[i].Currency == C::ShardCommon || rolled[i].Currency == C::ShardRare ||
                    rolled[i].Currency == C::ShardEpic);
        EXPECT_EQ(rolled[i].ItemId, "ThemedSet_Forest");
        // How the three cards split into rarities is up to chance, so only their sum is checked.
        cards += rolled[i].Amount;
    }
    EXPECT_EQ(cards, 3);

    // The override is for one roll only; a box without a set deals cards of no set.
    for (const EventReward& reward : box.Roll())
        EXPECT_EQ(reward.ItemId, "");
    EXPECT_EQ(box.CurrentThemedUnlockableSetId, "");

    box.Rewards = {Entry(C::Gem, 5), Entry(C::CraftingDust, 1)};
    EXPECT_FALSE(box.IsCardPackType());
    box.Rewards.clear();
    EXPECT_TRUE(box.Roll().isEmpty());
}

TEST(LootBox, RollsInTheSameMillisecondDrawAlike)
{
    LootBox box;
    box.Name = "Chest";
    // The wide range and the twenty cards make it unlikely that two different seeds give the same
    // result.
    box.Rewards = {Entry(C::Gem, 0, true, 0, 1000, Curve::Linear(0, 0, 1, 1)), Entry(C::Shard, 20)};
    Clock::UseVirtualTime(DateTime(2026, 12, 18, 1, 30, 45, DateTimeKind::Utc));
    const auto first = box.Roll();
    EXPECT_EQ(box.Roll(), first);
    // 59 seconds later the time is 1:31:44 instead of 1:30:45, and 1 + 31 + 44 equals 1 + 30 + 45,
    // both 76. One more millisecond changes the sum and so the draw.
    Clock::Shift(TimeSpan::FromMinutes(1) - TimeSpan::FromSeconds(1)); // the parts sum to the same seed
    EXPECT_EQ(box.Roll(), first);
    Clock::Shift(TimeSpan::FromMilliseconds(1));
    EXPECT_NE(box.Roll(), first);
}

TEST(LootBox, ServerCurvesArriveWithTheirAverage)
{
    LootBox local;
    local.Name = "ChestBronze";
    local.LootBoxImage = "chests/bronze";
    const auto incoming = FromJson<LootBox>(R"({"Name": "ChestBronze", "LootBoxImage": "elsewhere",
        "Rewards": [{"Reward": {"Currency": 1, "Amount": 3, "ItemId": ""}, "UseRange": true,
                     "MinAmount": 2, "MaxAmount": 4,
                     "SerializableCurve": {"PreWrapMode": 8, "PostWrapMode": 8, "Keys": [
                         {"InTangent": 0, "OutTangent": 1, "Time": 0, "Value": 0},
                         {"InTangent": 1, "OutTangent": 0, "Time": 1, "Value": 1}]}},
                    {"Reward": {"Currency": 2, "Amount": 5, "ItemId": ""}}],
        "ChanceSettings": {"CommonChance": 70, "RareChance": 20, "EpicChance": 10}})");
    local.ImportLootbox(incoming);
    // The import keeps the local image and takes over the rewards and chances.
    EXPECT_EQ(local.LootBoxImage, "chests/bronze");
    ASSERT_EQ(local.Rewards.size(), 2);
    EXPECT_EQ(local.Rewards[0].ProbabilityCurve.keys.size(), 2);
    // The curve is a straight line from 0 to 1, so 2 to 4 is cut down to 2 for half of the draws
    // and to 3 for the other half. The mean is 2.5, not 3.
    EXPECT_NEAR(local.Rewards[0].Average, 2.5, 0.02);
    EXPECT_EQ(local.Rewards[1].Average, 0);
    EXPECT_EQ(local.ChanceSettings.CommonChance, 70);

    // Emptied first, so that the keys found afterwards must come from the export. The entry
    // without a range gets none.
    local.Rewards[0].SerializableCurve = {};
    local.ExportAllCurves();
    EXPECT_EQ(local.Rewards[0].SerializableCurve.Keys.size(), 2);
    EXPECT_EQ(local.Rewards[0].SerializableCurve.Keys[1].Value, 1);
    EXPECT_TRUE(local.Rewards[1].SerializableCurve.Keys.isEmpty());

    // A drawn amount that arrives without a curve spreads over its whole range instead of always giving the least.
    const auto bare = FromJson<LootBox>(R"({"Name": "ChestBronze", "Rewards": [{"Reward": {"Currency": 1,
        "Amount": 3, "ItemId": ""}, "UseRange": true, "MinAmount": 0, "MaxAmount": 100}]})");
    local.ImportLootbox(bare);
    ASSERT_EQ(local.Rewards.size(), 1);
    // Amounts cut down to whole numbers spread evenly over 0 to 99, whose mean is 49.5.
    EXPECT_NEAR(local.Rewards[0].Average, 49.5, 1);
    Random random(3);
    int highest = 0;
    // A curve that always gave the least would leave the highest at 0; fifty even draws pass 50
    // almost surely.
    for (int roll = 0; roll < 50; ++roll)
        highest = std::max(highest, LootBoxReward(local.Rewards[0].Reward, "", true, 0, 100, &random,
                                                  local.Rewards[0].ProbabilityCurve)
                                        .Reward.Amount);
    EXPECT_GT(highest, 50);
}

TEST(LootBox, BalancingToolsLogOneRollAndTheMeanOfAHundred)
{
    LootBox box;
    box.Name = "Bronze";
    box.Rewards = {Entry(C::Gem, 5), Entry(C::Ticket, 0), Entry(C::XP, 12)};
    // Must exist before the roll, or the line it looks for would already have been logged.
    const CapturedLog log;
    // A single roll lists the ticket even with an amount of 0, unlike the means below. Fixed
    // amounts make the mean equal to the amount itself.
    EXPECT_EQ(box.SimulateRoll(), "Bronze REWARDS, ROLLED ONCE:\n1. Gem 5 | \n2. Ticket 0 | \n3. XP 12 | ");
    // A currency that never pays more than 0 is left out of the means.
    EXPECT_EQ(box.SimulateRollHundredTimesAndAverage(), "Bronze REWARDS, ROLLED 100 TIMES AND AVERAGED:\nGem 5\nXP 12");
    EXPECT_TRUE(log.Contains("ROLLED ONCE"));
}
