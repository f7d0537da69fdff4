/*
 * Follows chest popups from shown to closed and checks when they pay. A currency chest is opened
 * by a key, by a call or by itself, grants its rewards through RevealGrant, plays its reveal and
 * closes; the tile chest grants as soon as it is shown. Where the payment itself is tested, a
 * Grants object logs the calls; without one the rewards reach the player record, which the card
 * and tile tests read back.
 */
#include "RevealsTesting.h"
#include "drive/Driver.h"
#include "economy/reveals/CurrencyChestPopup.h"
#include "economy/reveals/LootboxRewardItem.h"
#include "economy/reveals/RevealGrant.h"
#include "economy/reveals/UnlockableChestPopup.h"
#include "economy/rewards/RewardTerms.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "support/Testing.h"

using namespace Economy;
using namespace RevealsTesting;
using Global::EventCurrencies;
using Global::EventReward;

namespace {

// Records grants for as long as it lives. The function it sets holds `this`, so the object must
// stay where it is; the destructor takes the function out, also when a failed ASSERT leaves the
// test early. Entries at the same index of both lists belong to the same call.
struct Grants {
    Grants()
    {
        RevealGrant::SetGrant([this](const QList<EventReward>& rewards, const QString& from, const QString&,
                                     const std::shared_ptr<MvPrivateUserStateData>&) {
            lists.append(rewards);
            froms.append(from);
        });
    }
    ~Grants() { RevealGrant::SetGrant({}); }

    QList<QList<EventReward>> lists;
    QStringList froms;
};

CurrencyChestPopup* Current(RevealsFixture& fixture)
{
    return qobject_cast<CurrencyChestPopup*>(fixture.Popups().CurrentPopup().popup.data());
}

} // namespace

TEST(ChestReveal, TheBackKeyOpensThenSkipsThenClosesAndTheChestPaysOnce)
{
    Stage::Open(QSize(750, 1334));
    RevealsFixture fixture;
    Grants grants;
    Driver driver;
    const QList<EventReward> rewards = {EventReward(EventCurrencies::Ticket, 3, ""),
                                        EventReward(EventCurrencies::Gem, 5, ""),
                                        EventReward(EventCurrencies::Shard, 25, "Shard_Cat_1")};
    // No box is named, and the chest is then the silver one in its title, its picture and the
    // source given to the grant.
    fixture.Popups().ShowCurrencyChestBoxPopUp(rewards, nullptr, "Event", "", false, false);
    CurrencyChestPopup* popup = Current(fixture);
    ASSERT_TRUE(popup);
    RunSeconds(0.6);
    EXPECT_TRUE(driver.Look().contains("Silver Chest"));
    // Before it opens, the button says what it does: it opens the chest, as a tap on the chest does.
    EXPECT_TRUE(driver.Look().contains(R"("Open")")) << driver.Look().toStdString();
    QQuickItem* chest = FindNamed(popup, "chestPicture");
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->property("name").toString(), "chests/silver");
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/currency-chest-closed.png");
    EXPECT_TRUE(grants.lists.isEmpty());

    // The first Back opens the chest, and the grant is made at that moment, before the reveal has
    // played; the later keys only move the reveal on.
    driver.Back();
    ASSERT_EQ(grants.lists.size(), 1);
    EXPECT_EQ(grants.lists[0], rewards);
    EXPECT_EQ(grants.froms[0], RewardTerms::ID_STATIC_CURRENCY_CHEST_SILVER);
    RunSeconds(2.4);
    EXPECT_TRUE(popup->Opened());
    // Open, the chest is its open drawing at full strength, and the button collects.
    EXPECT_EQ(chest->property("name").toString(), "chests/silver-open");
    EXPECT_DOUBLE_EQ(chest->opacity(), 1.0);
    EXPECT_TRUE(driver.Look().contains(R"("Collect")")) << driver.Look().toStdString();
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/currency-chest-opening.png");
    driver.Back(); // skips to the end
    EXPECT_TRUE(popup->FinishedSequence());
    ASSERT_EQ(popup->RewardObjects().size(), 3);
    EXPECT_TRUE(popup->RewardObjects()[2]->isVisible());
    RunSeconds(0.5);
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/currency-chest-tray.png");
    driver.Back();
    EXPECT_FALSE(fixture.Popups().HasPopup());
    RunFrames(2);
    EXPECT_EQ(grants.lists.size(), 1);
}

TEST(ChestReveal, TwentyFiveCardsFillTheCardInTenStepsAndCompleteIt)
{
    Stage::Open(QSize(750, 1334));
    RevealsFixture fixture;
    Driver driver;
    // The cat's first card needs ten; the grant books the 25 as it comes.
    const QList<EventReward> rewards = {EventReward(EventCurrencies::Shard, 25, "Shard_Cat_1")};
    // There is no Grants object here, so the record can be read afterwards. No key or tap follows
    // either: the chest has to open by itself.
    fixture.Popups().ShowCurrencyChestBoxPopUp(rewards, nullptr, "Event", "", true, false);
    CurrencyChestPopup* popup = Current(fixture);
    ASSERT_TRUE(popup);
    QList<double> fills;
    // The reward's item is made in the frames after the popup comes, long before it opens.
    ASSERT_TRUE(RunUntil([&] { return !popup->RewardObjects().isEmpty(); }, 1));
    CollectionsAlbumCharacter* character = popup->RewardObjects()[0]->Character();
    // Connected before the chest opens, or the first steps would be missed.
    QObject::connect(character, &CollectionsAlbumCharacter::fillChanged, [&] { fills.append(character->Fill()); });
    ASSERT_TRUE(RunUntil([&] { return popup->FinishedSequence(); }, 10));
    EXPECT_EQ(RewardUtil::GetShardAmount("Shard_Cat_1", *fixture.Data()), -1);
    // From nothing, steps of 2.5 cards: 25%, 50%, 75%, then full, where the fill stops.
    ASSERT_FALSE(fills.isEmpty());
    // With 25 cards in ten steps and ten needed, each step adds 2.5 / 10 = 0.25. The fourth step
    // reaches 1.0 and the other six change nothing. Only the last four values are compared, so
    // changes made while the item was being set up do not matter.
    EXPECT_EQ(fills.mid(fills.size() - 4), (QList<double>{0.25, 0.5, 0.75, 1.0}));
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/currency-chest-card.png");
}

TEST(ChestReveal, TheDailyChestPaysItsFirstGemsNowAndKeepsTheRestForTheMatch)
{
    RevealsFixture fixture;
    Grants grants;
    auto box = std::make_shared<LootboxAndThemedSet>();
    box->LootBoxBackupPrefab = "CurrencyChestPopup";
    box->LootboxBackupID = "PvpChestSmall";
    // Two gem entries are handed over, but only the first, 3, is granted at once. The tickets and
    // the second gem entry, 4, go into LastMatchRewards in the order they were given.
    fixture.Popups().ShowCurrencyChestBoxPopUp({EventReward(EventCurrencies::Ticket, 2, ""),
                                                EventReward(EventCurrencies::Gem, 3, ""),
                                                EventReward(EventCurrencies::Gem, 4, "")},
                                               box, "PvPChest", "", true, true);
    RunSeconds(1.6);
    ASSERT_EQ(grants.lists.size(), 1);
    EXPECT_EQ(grants.lists[0], (QList<EventReward>{EventReward(EventCurrencies::Gem, 3, "")}));
    EXPECT_EQ(grants.froms[0], "PvpChestSmall");
    EXPECT_EQ(
        *SaveDataManager::Instance()->LastMatchRewards(),
        (QList<EventReward>{EventReward(EventCurrencies::Ticket, 2, ""), EventReward(EventCurrencies::Gem, 4, "")}));
}

TEST(ChestReveal, AChestClosedUnopenedPaysOnceAndAChestWithNothingToRollShowsEmpty)
{
    RevealsFixture fixture;
    Grants grants;
    // Holds the screen so that the chest is still queued, unopened, when all popups are dismissed.
    fixture.Popups().ShowGenericPopup("first", false);
    fixture.Popups().ShowCurrencyChestBoxPopUp({EventReward(EventCurrencies::Gem, 5, "")}, nullptr, "Event", "", true,
                                               false);
    fixture.Popups().DismissAllPopups();
    RunFrames(2);
    ASSERT_EQ(grants.lists.size(), 1);

    // An unknown box and no rewards: nothing rolled, nothing granted, and the popup still closes.
    fixture.Popups().ShowCurrencyChestBoxPopUp({}, RewardUtil::GetLootboxAndSetFromID("Lootbox_Nowhere"), "Event", "",
                                               false, false);
    CurrencyChestPopup* popup = Current(fixture);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->StoredRewards().isEmpty());
    // The first claim starts the empty chest; the second, once the sequence is done, closes it.
    popup->ClaimRewards();
    ASSERT_TRUE(RunUntil([&] { return popup->FinishedSequence(); }, 5));
    popup->ClaimRewards();
    EXPECT_FALSE(fixture.Popups().HasPopup());
    // Still the one grant from the first chest: the empty one does not call the grant at all, not
    // even with an empty list.
    EXPECT_EQ(grants.lists.size(), 1);
}

TEST(ChestReveal, TheTileChestGrantsItsTileOnceAndOpens)
{
    Stage::Open(QSize(750, 1692));
    RevealsFixture fixture;
    Driver driver;
    ASSERT_FALSE(RewardUtil::UnlockableAcquired("TileBack_Rocket", *fixture.Data()));
    fixture.Popups().ShowUnlockableChestPopup("tile_unlocked", RewardUtil::GetUnlockable("TileBack_Rocket"),
                                              "chests/gold", "chests/gold");
    auto* popup = qobject_cast<UnlockableChestPopup*>(fixture.Popups().CurrentPopup().popup.data());
    ASSERT_TRUE(popup);
    // The tile is in the record as soon as the popup is shown, before the sequence starts, so
    // owning it does not depend on the reveal.
    EXPECT_TRUE(RewardUtil::UnlockableAcquired("TileBack_Rocket", *fixture.Data()));
    RunSeconds(0.3);
    EXPECT_FALSE(popup->StartedSequence());
    // The sequence starts by itself between 0.3 and 1.8 seconds after the popup is shown; no key
    // or tap came before.
    RunSeconds(1.5);
    EXPECT_TRUE(popup->StartedSequence());
    EXPECT_TRUE(driver.Look().contains("Tile unlocked"));
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/tile-chest.png");
    EXPECT_TRUE(driver.Tap("claim"));
    EXPECT_FALSE(fixture.Popups().HasPopup());
}
