/*
 * Checks the tile cards against the player's shard counts, first at rest and then through a flight
 * from a stack to a target card. Counts are set before the cards are initialized, and time is
 * advanced in steps so that the landing, the fade-out and the end of the flying card can be told
 * apart.
 */
#include "RevealsTesting.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/tiles/TileCardController.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "support/Testing.h"

using namespace Economy;
using namespace RevealsTesting;

TEST(TileCard, CardsStartFromThePlayersCountsAndAFlightFillsTheShardCard)
{
    Stage::Open(QSize(750, 1334));
    RevealsFixture fixture;
    const auto tile = RewardUtil::GetUnlockable("TileBack_Apple");
    const auto container = tile->GetContainer();
    fixture.Data()->Shards.insert("Shard_Apple_1", -1); // complete: counts as its threshold
    fixture.Data()->Shards.insert("Shard_Apple_4", 4);
    QQuickItem* root = Stage::At(Layer::Popups);

    auto* complete = Templates::Create<TileCardController2D>("TileCard2D", root);
    complete->Initialize(*container, tile->ShardsToUnlock[0]);
    EXPECT_EQ(complete->CurrentAmount(), complete->MaxAmount());
    EXPECT_GT(complete->MaxAmount(), 0);

    // A rare card one short of full: one flying card completes it and plays the completed fade-out.
    auto* target = Templates::Create<TileCardController2D>("TileCard2D", root);
    target->Initialize(*container, tile->ShardsToUnlock[3]);
    // The count of 4 set above belongs to this card, so its threshold is 5 and one flying card is
    // enough.
    ASSERT_EQ(target->MaxAmount() - target->CurrentAmount(), 1);
    auto* stack = Templates::Create<TileCardController3D>("TileCard3D", root);
    stack->Initialize(*container, tile->ShardsToUnlock[3]);
    stack->SetCurrentAmount(2);
    // A QPointer turns null when its object is destroyed, which is how the test later sees that
    // the flying card is gone.
    QPointer<TileCardController2D_Simple> flying =
        Templates::Create<TileCardController2D_Simple>("TileCardSimple", root);
    flying->Initialize(*container, tile->ShardsToUnlock[3]);
    stack->ModifyCurrentAmount(-1);
    flying->GoToTargetAndIncrement(stack->CurrentAmount(), 0, 0, stack, target, {100, 100}, 0.28, 0.44, 0.4, 0.1);
    RunSeconds(0.2);
    EXPECT_TRUE(target->Active());
    RunSeconds(0.2);
    EXPECT_EQ(target->CurrentAmount(), target->MaxAmount());
    EXPECT_TRUE(flying); // it waits for the fade-out
    // One second has now passed in total: 0.4 to land and count, the rest for the fade-out.
    RunSeconds(0.6);
    EXPECT_FALSE(target->Active());
    EXPECT_FALSE(flying);

    // Nothing changed since the card was drawn: no tween, no completion step.
    auto* simple = Templates::Create<TileCardController2D_Simple>("TileCardSimple", root);
    simple->Initialize(*container, tile->ShardsToUnlock[1]);
    // Initialize has already drawn the player's present count, so there is no difference to
    // animate.
    simple->TweenToCurrentProgress();
    EXPECT_FALSE(Tween::IsTweening(simple));
}
