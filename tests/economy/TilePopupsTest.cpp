/*
 * Opens the tile popups through the popup manager, for a player whose record each test fills in
 * first, and checks both what is on screen and what is written back. Taps go through the driver
 * when a button is visible; some handlers are called directly, which also reaches a hidden button.
 * Equipping is judged by CurrentTileback in the public record. Popups are also stacked and queued,
 * to see that the one behind returns as the same object.
 */
#include "economy/tiles/TilePopups.h"
#include "RevealsTesting.h"
#include "drive/Driver.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/rewards/ThemedUnlockableSet.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "playerstate/records/MvPublicUserStateData.h"
#include "support/Testing.h"

using namespace Economy;
using namespace RevealsTesting;

namespace {

// Gives the popup in front as a T, or null when it is of another type, so the cast also tells
// which popup is up.
template <class T>
T* Current(RevealsFixture& fixture)
{
    return qobject_cast<T*>(fixture.Popups().CurrentPopup().popup.data());
}

// False for a missing item as well as a hidden one. isVisible also takes hidden parents into
// account.
bool Shown(QQuickItem* root, const QString& name)
{
    QQuickItem* item = FindNamed(root, name);
    return item && item->isVisible();
}

} // namespace

TEST(TilePopups, TheAlbumSaysWhetherTheTileIsWornOwnedOrLockedAndEquipsOnlyAnOwnedOne)
{
    Stage::Open(QSize(750, 1334));
    RevealsFixture fixture;
    Driver driver;
    fixture.Data()->Unlockables.insert("TileBack_Diploma", true);
    fixture.Data()->Unlockables.insert("TileBack_Rocket", true);
    // Wearing another tile makes the diploma owned but not in use, the state in which the equip
    // button shows.
    UserStateUtil::PublicData()->CurrentTileback = "TileBack_Rocket";

    // The diploma from the first packs, equipped from its album, is the tile the next match shows.
    fixture.Popups().ShowTileAlbumPopup(RewardUtil::GetUnlockable("TileBack_Diploma"), nullptr);
    RunSeconds(0.5);
    EXPECT_TRUE(Shown(Current<TileAlbumPopupController>(fixture), "equip"));
    EXPECT_TRUE(driver.Look().contains("Found in card packs"));
    // Screenshots are extras, taken when Shots() names a folder; no expectation rests on them.
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/tile-album-owned.png");
    ASSERT_TRUE(driver.Tap("equip"));
    EXPECT_EQ(UserStateUtil::PublicData()->CurrentTileback, "TileBack_Diploma");
    EXPECT_FALSE(Shown(Current<TileAlbumPopupController>(fixture), "equip"));
    EXPECT_TRUE(driver.Look().contains("In use"));
    driver.Back();

    // A tile not owned shows the padlock, and its equip changes nothing.
    fixture.Popups().ShowTileAlbumPopup(RewardUtil::GetUnlockable("TileBack_Cat"), nullptr);
    RunSeconds(0.5);
    auto* album = Current<TileAlbumPopupController>(fixture);
    EXPECT_TRUE(driver.Look().contains("Fill all four cards"));
    EXPECT_FALSE(Shown(album, "equip"));
    // The button is hidden, so its handler is called directly: ownership has to be checked there
    // too, not just by hiding the button.
    album->Button_EquipTile();
    EXPECT_EQ(UserStateUtil::PublicData()->CurrentTileback, "TileBack_Diploma");
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/tile-album-locked.png");
    driver.Back();
    EXPECT_FALSE(fixture.Popups().HasPopup());
}

TEST(TilePopups, AThemedSetDealsItsTilesFromTheLastButtonAndComesBackWholeFromTheQueue)
{
    Stage::Open(QSize(750, 1692));
    RevealsFixture fixture;
    Driver driver;
    const auto set = RewardUtil::GetThemedSet("ThemedSet_Winter");
    ASSERT_TRUE(set);
    ASSERT_EQ(set->AssociatedTiles.size(), 4);

    // Made while another popup is up, so it waits in the queue first.
    fixture.Popups().ShowGenericPopup("first", false);
    fixture.Popups().ShowTileThemedSetPopup(set, nullptr);
    driver.Back();
    RunSeconds(0.5);
    auto* popup = Current<TileThemedSetPopupController>(fixture);
    ASSERT_TRUE(popup);
    const auto& buttons = popup->TileButtons();
    ASSERT_EQ(buttons.size(), 4);
    for (int i = 0; i < 4; ++i) {
        // Buttons are dealt backwards: tile 0 sits on button 3 with offset 0, and tile 3 on button
        // 0 with offset 0.15.
        EXPECT_EQ(buttons[3 - i]->Data(), set->AssociatedTiles[i]);
        EXPECT_NEAR(buttons[3 - i]->AnimOffset(), 0.05 * i, 1e-9);
    }
    EXPECT_TRUE(driver.Look().contains("Coming soon"));
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/tile-themed-set.png");

    // A tile opens its album in front; the set's tiles hide behind it and come back when it closes.
    buttons[3]->Clicked();
    RunSeconds(0.5);
    EXPECT_EQ(fixture.Popups().CurrentPopupType(), PopupTypes::TileAlbumPopup);
    EXPECT_FALSE(buttons[0]->isVisible());
    EXPECT_TRUE(driver.Look().contains("Found in events"));
    EXPECT_FALSE(Shown(Current<TileAlbumPopupController>(fixture), "go_to_event"));
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/tile-album-themed.png");
    driver.Back();
    RunSeconds(0.5);
    // Comparing pointers shows that the set popup was kept behind the album, not built again.
    ASSERT_EQ(Current<TileThemedSetPopupController>(fixture), popup);
    EXPECT_TRUE(buttons[0]->isVisible());
    buttons[0]->Clicked();
    EXPECT_EQ(fixture.Popups().CurrentPopupType(), PopupTypes::TileAlbumPopup);
}

TEST(TilePopups, TheStreakTileCountsItsDaysUpAndEquipsFromItsButton)
{
    Stage::Open(QSize(750, 1334));
    RevealsFixture fixture;
    Driver driver;
    fixture.Data()->DailyChallengeStreak = 30;
    fixture.Data()->Unlockables.insert("TileBack_Cat", true);
    fixture.Popups().ShowDailyChallengeTileUnlockedPopup(RewardUtil::GetUnlockable("TileBack_Cat"));
    auto* popup = Current<TileUnlockedPopupController>(fixture);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Cards().size(), 0); // this one shows no cards
    RunSeconds(1.1);
    // The quotes make this match a text that is exactly 30. After 1.1 seconds the count is still
    // on its way, and after 2.3 it has arrived.
    EXPECT_FALSE(driver.Look().contains("\"30\""));
    RunSeconds(1.2);
    EXPECT_TRUE(driver.Look().contains("\"30\""));
    EXPECT_TRUE(driver.Look().contains("CAT"));
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/tile-streak.png");
    ASSERT_TRUE(driver.Tap("equip"));
    EXPECT_EQ(UserStateUtil::PublicData()->CurrentTileback, "TileBack_Cat");
    // This popup closes on equipping, whereas the album stays open and changes its label.
    EXPECT_FALSE(fixture.Popups().HasPopup());

    fixture.Popups().ShowTileUnlockedPopup(RewardUtil::GetUnlockable("TileBack_Cat"));
    RunSeconds(0.8);
    auto* unlocked = Current<TileUnlockedPopupController>(fixture);
    ASSERT_EQ(unlocked->Cards().size(), 4);
    // Card ids count from 1, so index 2 holds Shard_Cat_3.
    EXPECT_EQ(unlocked->Cards()[2]->CardData()->ConsumableID(), "Shard_Cat_3");
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/tile-unlocked.png");
}

TEST(TilePopups, AThemedTileOfferedByAJourneyLeadsToItAndTheLinkClosesEveryPopup)
{
    Stage::Open(QSize(750, 1334));
    RevealsFixture fixture;
    Driver driver;
    auto journey = std::make_shared<JourneysEventConfiguration>();
    journey->EventName = "themedset_winter_name";
    // The same journey goes to both popups; the album given null above hid go_to_event.
    fixture.Popups().ShowTileThemedSetPopup(RewardUtil::GetThemedSet("ThemedSet_Winter"), journey);
    fixture.Popups().ShowTileAlbumPopup(RewardUtil::GetUnlockable("TileBack_Mitten"), journey);
    RunSeconds(0.5);
    EXPECT_TRUE(Shown(Current<TileAlbumPopupController>(fixture), "go_to_event"));
    EXPECT_TRUE(driver.Look().contains("Winter Wonder"));
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/tile-album-journey.png");
    // Two popups are open at this point, the album over the set, and one call must clear both.
    Current<TileAlbumPopupController>(fixture)->Button_GoToEvent();
    EXPECT_FALSE(fixture.Popups().HasPopup());
}
