/*
 * Drives the card pack popup and checks that what a pack grants and what its reveal shows stay
 * separate. The fixture supplies the player record and the popup queue, while the driver taps,
 * presses Back and reads the screen; frames are run in between so that animations and queued
 * popups can move on. Rewards are split into stacks and granted through RevealGrant, and an opened
 * pack then deals out what was granted.
 */
#include "RevealsTesting.h"
#include "drive/Driver.h"
#include "economy/reveals/CardPackPopup.h"
#include "economy/reveals/RevealGrant.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardTerms.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "playerstate/records/MvPublicUserStateData.h"
#include "shell/model/Model.h"
#include "support/Testing.h"

using namespace Economy;
using namespace RevealsTesting;
using Global::EventCurrencies;
using Global::EventReward;

namespace {

EventReward Card(const QString& shard, int amount)
{
    return EventReward(EventCurrencies::Shard, amount, "Shard_" + shard);
}

QList<int> Amounts(const QList<EventReward>& rewards)
{
    QList<int> amounts;
    for (const EventReward& reward : rewards)
        amounts.append(reward.Amount);
    return amounts;
}

} // namespace

// Splitting keeps each card's total and aims at four card stacks, dust not counted: nine and one
// become 2, 5, 2 and 1, while the 4 dust stays whole in front. Three, six and one are three stacks
// already, so one split is enough, and it falls on the three, giving 1 and 2. Seven ends at 1, 4
// and 2, one stack short.
TEST(CardPack, StacksSplitTowardFourAndStopWhenNothingSplits)
{
    const auto tile = RewardUtil::GetUnlockable("TileBack_Apple");
    ASSERT_TRUE(tile);
    const EventReward dust(EventCurrencies::CraftingDust, 4, "");
    struct Case {
        QList<EventReward> rolled;
        QList<int> stacks;
    } cases[] = {
        // The dust stays in front; the common card's stacks come before the rare card's.
        {{Card("Apple_1", 9), Card("Apple_4", 1), dust}, {4, 2, 5, 2, 1}},
        {{Card("Apple_2", 10)}, {1, 5, 3, 1}},
        {{Card("Apple_1", 6), Card("Apple_2", 3), Card("Apple_3", 1)}, {3, 3, 3, 1}},
        {{Card("Apple_1", 3), Card("Apple_2", 6), Card("Apple_3", 1)}, {1, 2, 6, 1}},
        // Cards that cannot reach four stacks end the passes.
        {{Card("Apple_1", 7)}, {1, 4, 2}},
        {{Card("Apple_1", 1), Card("Apple_2", 1)}, {1, 1}},
        {{dust}, {4}},
    };
    for (auto& [rolled, stacks] : cases) {
        // SplitIntoStacks works in place, so it gets a copy and the rolled list stays whole for
        // the failure message.
        QList<EventReward> rewards = rolled;
        CardPackPopup::SplitIntoStacks(rewards, tile.get());
        EXPECT_EQ(Amounts(rewards), stacks) << Amounts(rolled).size();
    }
}

TEST(CardPack, TheFirstPackFillsTheDiplomaOnceAndCannotBeSkipped)
{
    Stage::Open(QSize(750, 1334));
    RevealsFixture fixture;
    Driver driver;
    // Copied by value, because the grant changes the live record and the count below needs the
    // amounts from before it.
    const auto before = *fixture.Data();
    ASSERT_FALSE(RewardUtil::UnlockableAcquired("TileBack_Diploma", before));
    Global::Model::getInstance().onboardingSettings.GraduationCardPackEnabled = true;
    fixture.Popups().ShowCardPackPopup(nullptr, {}, "Level", "", false);
    auto* popup = qobject_cast<CardPackPopup*>(fixture.Popups().CurrentPopup().popup.data());
    ASSERT_TRUE(popup);
    RunSeconds(1);
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/card-pack-closed.png");
    EXPECT_FALSE(popup->RewardsClaimed());

    ASSERT_TRUE(driver.Tap("open"));
    ASSERT_TRUE(popup->RewardsClaimed());
    // Nine common cards and one rare, all of the diploma, in the record at once.
    int cards = 0;
    for (const auto& shard : RewardUtil::GetUnlockable("TileBack_Diploma")->ShardsToUnlock) {
        const int now = RewardUtil::GetShardAmountReal(shard->ConsumableID(), *fixture.Data());
        // A finished card is stored as -1. Without the floor at zero, such a card would count one
        // too many: 3 - (-1) is 4, not 3.
        cards += now - std::max(0, before.Shards.value(shard->ConsumableID()));
    }
    EXPECT_EQ(cards, 10);
    EXPECT_TRUE(RewardUtil::UnlockableAcquired("TileBack_Diploma", *fixture.Data()));
    EXPECT_TRUE(fixture.Data()->ClaimedFirstCardPack);
    ASSERT_TRUE(FindNamed(popup, "skip"));
    EXPECT_FALSE(FindNamed(popup, "skip")->isVisible());
    // Taken after the grant and compared after the skip, so a reveal that booked its cards a
    // second time would show.
    const auto afterGrant = fixture.Data()->Shards;

    RunSeconds(3.2);
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/card-pack-dealing.png");
    // Once the cards have reached the tile's cards, a button goes on.
    QQuickItem* onwards = FindNamed(popup, "skip");
    // The button appears by itself when the dealing is over, so the test waits for that and not
    // for a fixed time.
    ASSERT_TRUE(RunUntil([&] { return onwards->isVisible(); }, 20));
    EXPECT_EQ(onwards->property("textKey").toString(), "card_pack_continue");
    bool saysContinue = false;
    for (QQuickItem* each : FindAllBelow<QQuickItem>(onwards))
        saysContinue |= each->isVisible() && each->property("text").toString() == "Continue";
    EXPECT_TRUE(saysContinue);
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/card-pack-dealt.png");
    ASSERT_TRUE(driver.Tap("skip")); // the reveal only replays what was granted
    EXPECT_EQ(fixture.Data()->Shards, afterGrant);
    // The diploma, complete, waited behind the pack in its tile chest.
    EXPECT_EQ(fixture.Popups().CurrentPopupType(), PopupTypes::UnlockableChest);
    RunSeconds(1.5);
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/card-pack-then-tile-chest.png");
    ASSERT_TRUE(driver.Tap("claim"));
    EXPECT_FALSE(fixture.Popups().HasPopup());
}

// The function set here notes each grant, so a pack that pays twice, or not at all, shows in the
// size of the list. Both ways out run on one fixture, which is why the second check expects two in
// total, one for each pack.
TEST(CardPack, APackThatLeavesUnopenedStillPaysOnceWhateverClosesIt)
{
    Stage::Open(QSize(750, 1692));
    RevealsFixture fixture;
    Driver driver;
    QList<QList<EventReward>> granted;
    RevealGrant::SetGrant([&](const QList<EventReward>& rewards, const QString& from, const QString&,
                              const std::shared_ptr<MvPrivateUserStateData>&) {
        granted.append(rewards);
        EXPECT_EQ(from, RewardTerms::ID_STATIC_CARD_PACK_COMMON);
    });
    const QList<EventReward> handed = {Card("Cat_1", 5), EventReward(EventCurrencies::CraftingDust, 4, ""),
                                       EventReward(EventCurrencies::CraftingDust, 6, "")};

    // Every popup dismissed while the pack waits in the queue, then the back key on a pack never opened.
    fixture.Popups().ShowGenericPopup("first", false);
    fixture.Popups().ShowCardPackPopup(nullptr, handed, "Shop", "", false);
    fixture.Popups().DismissAllPopups();
    RunFrames(2);
    ASSERT_EQ(granted.size(), 1);
    // The grant gets the split list: both dust entries lead, then the five cat cards as 1, 3 and
    // 1.
    EXPECT_EQ(Amounts(granted[0]), (QList<int>{4, 6, 1, 3, 1}));

    fixture.Popups().ShowCardPackPopup(nullptr, handed, "Shop", "", true);
    RunSeconds(0.5);
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/card-pack-tall.png");
    driver.Back();
    RunFrames(2);
    EXPECT_EQ(granted.size(), 2);
    // The function holds a reference to the local list, so it is taken out while that list still
    // exists.
    RevealGrant::SetGrant({});
}

TEST(CardPack, DuplicatesFlyToTheDustWalletWhichCountsBothDustEntries)
{
    Stage::Open(QSize(750, 1334));
    RevealsFixture fixture;
    Driver driver;
    RevealGrant::SetGrant([](const QList<EventReward>&, const QString&, const QString&,
                             const std::shared_ptr<MvPrivateUserStateData>&) {});
    // The first card of the cat is complete, so its cards are all duplicates.
    fixture.Data()->Shards.insert("Shard_Cat_1", -1);
    const QList<EventReward> handed = {Card("Cat_1", 3), Card("Cat_2", 2),
                                       EventReward(EventCurrencies::CraftingDust, 4, ""),
                                       EventReward(EventCurrencies::CraftingDust, 6, "")};
    fixture.Popups().ShowCardPackPopup(nullptr, handed, "Shop", "", true);
    auto* popup = qobject_cast<CardPackPopup*>(fixture.Popups().CurrentPopup().popup.data());
    ASSERT_TRUE(popup);
    RunSeconds(2.3);
    ASSERT_TRUE(popup->StartedSequence());
    // The two dust entries add up, 4 + 6 = 10; the three duplicate cards add nothing to this
    // figure.
    EXPECT_EQ(popup->DustReward(), 10);
    // The quotes make this match a label that reads exactly 10, not one that merely contains it,
    // such as 100.
    ASSERT_TRUE(RunUntil([&] { return driver.Look().contains("\"10\""); }, 20));
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/card-pack-dust.png");
    ASSERT_TRUE(RunUntil([&] { return !fixture.Popups().HasPopup(); }, 20));
    RevealGrant::SetGrant({});
}

TEST(CardPack, ThePackFromTheRewardManagerPaysOnTheBackKeyAndItsDiplomaIsWornOnceEquipped)
{
    Stage::Open(QSize(750, 1334));
    RevealsFixture fixture;
    Driver driver;
    Global::Model::getInstance().onboardingSettings.GraduationCardPackEnabled = true;
    // The reward manager is given the loot box and no list of rewards, and the pack it shows must
    // still pay when Back closes it unopened.
    RewardManager::Instance()->AwardRollLootBox(
        RewardUtil::GetLootboxAndSetFromID(RewardTerms::ID_STATIC_CARD_PACK_COMMON), "Level", "", false, true);
    ASSERT_EQ(fixture.Popups().CurrentPopupType(), PopupTypes::CardPackPopup);
    RunSeconds(0.5);
    driver.Back(); // never opened
    RunFrames(2);
    ASSERT_TRUE(RewardUtil::UnlockableAcquired("TileBack_Diploma", *fixture.Data()));
    EXPECT_EQ(fixture.Popups().CurrentPopupType(), PopupTypes::UnlockableChest);
    fixture.Popups().DismissAllPopups();

    fixture.Popups().ShowTileAlbumPopup(RewardUtil::GetUnlockable("TileBack_Diploma"), nullptr);
    RunSeconds(0.5);
    ASSERT_TRUE(driver.Tap("equip"));
    EXPECT_EQ(UserStateUtil::PublicData()->CurrentTileback, "TileBack_Diploma");
}
