/*
 * Exercises the tile screens of the collection: the filter tab, the hub with its in-progress and
 * inventory pages, the migration and overview popups, and the collections slide. Each test starts
 * from a HubFixture, and the player's record is normally prepared before the screen is created.
 * The tab and the hub fill over many frames, so a test either waits for Built or InventoryBuilt,
 * or steps frame by frame to check how much each frame makes. Filter choice, equipped tile and
 * reward table live outside the screens, in shared state that the checks read back.
 */
#include "drive/Driver.h"
#include "economy/collection/CollectionsSlide.h"
#include "economy/collection/InventoryTileItem.h"
#include "economy/collection/InventoryTileItemBlast.h"
#include "economy/collection/TilesPopups.h"
#include "economy/progression/ProgressionManager.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/tileshub/ThemedSetItem.h"
#include "economy/tileshub/TileAlbumItem.h"
#include "economy/tileshub/TilesHubSlide.h"
#include "economy/tileshub/TilesHubView.h"
#include "engine/core/Clock.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "playerstate/PlayerStateTesting.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"

using namespace Economy;
using Global::EventCurrencies;
using Global::EventReward;

namespace {

/// A logged-in player at a level index, owning the tiles named, on a stage of the phone's size.
struct HubFixture {
    // The record is kept on the device before the server starts, and the constructor waits for the
    // merge before touching Data(), so the edits below land in the merged state. Tiles and cards
    // the merge brought keep their values; the loops add just the ones missing.
    explicit HubFixture(int level, const QStringList& owned = {})
    {
        Stage::Open(QSize(750, 1334));
        MvPrivateUserStateData record;
        record.CompletedGameTutorial = true;
        record.CurrentLevel = level;
        PlayerStateServer::KeepOnDevice(record);
        server.Start();
        Require(RunUntil([&] { return server.Merged(); }), "The user states were never merged");
        // Every catalogue tile listed, not owned, and every card at 0.
        for (const auto& tile : RewardUtil::RewardTable()->Unlockables) {
            if (!Data()->Unlockables.contains(tile->UnlockableID()))
                Data()->Unlockables.insert(tile->UnlockableID(), false);
            for (const auto& card : tile->ShardsToUnlock)
                if (!Data()->Shards.contains(card->ConsumableID()))
                    Data()->Shards.insert(card->ConsumableID(), 0);
        }
        for (const QString& name : owned)
            Own(name);
    }
    std::shared_ptr<MvPrivateUserStateData> Data() const { return UserStateUtil::Data(); }
    // Marks the tile unlocked and sets its cards to -1, the mark of a complete card. Without a
    // date no unlock date is stored. Calling it again with a date for a tile already owned just
    // adds the date, which the journey order test relies on. The name must be one of the
    // catalogue's.
    void Own(const QString& name, std::optional<DateTime> when = std::nullopt) const
    {
        const QString id = "TileBack_" + name;
        Data()->Unlockables.insert(id, true);
        for (const auto& shard : RewardUtil::GetUnlockable(id)->ShardsToUnlock)
            Data()->Shards.insert(shard->ConsumableID(), -1);
        if (when)
            Data()->UnlockableUnlockDates.insert(id, std::make_shared<SerializableDateTime>(*when));
    }

    PlayerStateServer server;
};

/// The names of the tiles the tab shows, in their order, with "?" after a mystery tile.
QStringList Shown(const TilesHubView& view)
{
    QStringList names;
    for (InventoryTileItemBlast* item : view.ShownItems()) {
        const bool mystery = FindNamed(item, "mysteryCover") && FindNamed(item, "mysteryCover")->isVisible();
        names.append(item->Unlockable()->UnlockableName + (mystery ? "?" : ""));
    }
    return names;
}

// Gives the text of the first visible unlock tab, tried in the order level, daily, journey, and an
// empty string when none shows. FindNamed wants a non-const item, hence the cast; nothing is
// changed through it.
QString TabText(const InventoryTileItemBlast& item)
{
    for (const char* tab : {"levelTab", "dailyTab", "journeyTab"})
        if (QQuickItem* found = FindNamed(const_cast<InventoryTileItemBlast*>(&item), tab); found && found->isVisible())
            return FindNamed(found, "tabText")->property("text").toString();
    return {};
}

// Creates the tab on the scene layer with a size given by hand and waits until it is built. EXPECT
// is used for the wait because an ASSERT would return without a value, which this function can't
// do. Two further frames run before a test reads the view.
TilesHubView* OpenTab()
{
    auto* view = Templates::Create<TilesHubView>("TilesHubTabPage", Stage::At(Layer::Scene));
    view->setSize({750, 1100});
    EXPECT_TRUE(RunUntil([view] { return view->Built(); }, 2));
    RunFrames(2);
    return view;
}

} // namespace

TEST(TilesHubTab, FiltersListWhereEachTileIsWonAndMysteryTilesOnlyAlone)
{
    // Level index 15 is in the second chapter, whose tile is Rocket; the third chapter brings Trophy.
    HubFixture fixture(15, {"Rocket", "Sunrise", "Meadow", "Apple"});
    // Cat was won after Dog, so ordering by day gives Dog, Cat, while ordering by name would give
    // Cat, Dog.
    fixture.Own("Cat", TestStartTime.AddDays(-3));
    fixture.Own("Dog", TestStartTime.AddDays(-9));
    TilesHubView* view = OpenTab();
    Driver driver;
    EXPECT_EQ(view->CurrentFilter(), TilesFilterType::AllTiles);

    const struct {
        TilesFilterType filter;
        QStringList shown;
    } cases[] = {
        {TilesFilterType::Chapter, {"Rocket", "Trophy?"}},
        // Owned journey tiles by the day they were won (Apple has no date, so counts as now), then the next one.
        {TilesFilterType::Journey, {"Dog", "Cat", "Apple", "Diploma"}},
        // The owned ones, one more plainly, then one as a mystery; the walk stops there.
        {TilesFilterType::DailyChallenge, {"Sunrise", "Meadow", "Lagoon", "Aurora?"}},
    };
    for (const auto& c : cases) {
        // The last argument lets a mystery tile be added: with true the chapter list ends in
        // Trophy as a mystery, with false, further down, it is Rocket alone.
        view->SelectFilter(c.filter, false, true);
        EXPECT_EQ(Shown(*view), c.shown) << int(c.filter);
        EXPECT_EQ(Global::Model::getInstance().LastTilesFilterType, c.filter);
    }

    // All tiles: no mystery, the daily tiles up to the first not owned, the classic tile, in name order.
    view->SelectFilter(TilesFilterType::AllTiles, false, true);
    // Trophy and Aurora are missing, since the filters above list them as mysteries; Lagoon stays
    // as the first daily tile not owned, and Diploma as the next journey tile.
    EXPECT_EQ(Shown(*view),
              QStringList({"Apple", "Cat", "Classic", "Diploma", "Dog", "Lagoon", "Meadow", "Rocket", "Sunrise"}));
    EXPECT_EQ(Global::Model::getInstance().LastTilesFilterType, TilesFilterType::AllTiles);
    auto* classic = qobject_cast<InventoryTileItemBlast*>(FindNamed(view, "tile_TileBack_Classic"));
    EXPECT_EQ(TabText(*classic), "Won at\nlevel 1");
    // A tile that was the mystery before shows itself again once listed plainly.
    view->SelectFilter(TilesFilterType::Chapter, false, false);
    EXPECT_EQ(Shown(*view), QStringList({"Rocket"}));
    if (!Shots().isEmpty()) {
        view->SelectFilter(TilesFilterType::AllTiles, false, true);
        driver.Shot(Shots() + "/tiles-tab-all.png");
        view->SelectFilter(TilesFilterType::DailyChallenge, false, true);
        driver.Shot(Shots() + "/tiles-tab-daily.png");
    }

    ExpectedFaults faults;
    // A value outside the enum is refused with an exception instead of showing an empty list.
    // faults is declared first so that it is in place when the throw comes.
    EXPECT_THROW(view->SelectFilter(TilesFilterType(9), false, true), std::out_of_range);
}

TEST(TilesHubTab, TheGridIsMadeAFewTilesAFrameAfterTheTabArrivesAndShowsOnlyWhole)
{
    HubFixture fixture(3);
    auto* view = Templates::Create<TilesHubView>("TilesHubTabPage", Stage::At(Layer::Scene));
    view->setSize({750, 1100});
    QQuickItem* grid = nullptr;
    // QQuickFlickable has no public Qt header, so the grid is found by its class name among the
    // direct children.
    for (QQuickItem* child : view->childItems())
        if (child->inherits("QQuickFlickable"))
            grid = child;
    ASSERT_TRUE(grid);
    // The tab starts in the frame that it arrives in; its tiles come in the frames after, the grid once all stand.
    QList<qsizetype> made{0};
    // The limit of 120 frames ends the loop if the view never finishes; the ASSERT after it then
    // reports that.
    for (int frames = 0; !view->Built() && frames < 120; ++frames) {
        RunFrames(1);
        made.append(view->TileItems().size());
        EXPECT_EQ(grid->opacity(), view->Built() ? 1 : 0);
    }
    ASSERT_TRUE(view->Built());
    EXPECT_EQ(made[1], 0);
    // A tile costs a millisecond or two: three leave a busy frame room.
    for (qsizetype frame = 1; frame < made.size(); ++frame)
        EXPECT_LE(made[frame] - made[frame - 1], 3) << frame;
    // The filter is applied in a frame of its own, after the last tile.
    EXPECT_EQ(made.last(), made[made.size() - 2]);
    EXPECT_FALSE(view->ShownItems().isEmpty());
}

TEST(TilesHubTab, AJourneyListOfManyTilesWonAtOnceKeepsTheCatalogueOrderAfterTheDatedOnes)
{
    // Tiles granted together have no date, so all but two tie; enough ties once crashed the sort.
    HubFixture fixture(15);
    QStringList journey;
    const auto levels = ProgressionManager::Instance()->LevelRewards();
    // Gives the catalogue order that the list is later compared with. Classic is left out, as the
    // journey filter does not list it.
    for (const auto& tile : RewardUtil::GetAllAvailableGenericBlastTiles(*fixture.Data(), false, levels))
        if (tile->UnlockableID() != "TileBack_Classic")
            journey.append(tile->UnlockableName);
    // Some standard library sorts handle 16 elements or fewer by plain insertion, so a shorter
    // list might pass even with a comparison that mishandles ties.
    ASSERT_GT(journey.size(), 16);
    for (const QString& name : journey)
        fixture.Own(name);
    // The last two names get dates and go to the front, oldest first. With 20 names, 0 to 19, the
    // result is 19, 18, then 0 to 17: tiles without a date count as now and keep their order.
    fixture.Own(journey.last(), TestStartTime.AddDays(-9));
    fixture.Own(journey[journey.size() - 2], TestStartTime.AddDays(-3));
    TilesHubView* view = OpenTab();
    view->SelectFilter(TilesFilterType::Journey, false, true);
    const QStringList expected =
        QStringList{journey.last(), journey[journey.size() - 2]} + journey.mid(0, journey.size() - 2);
    EXPECT_EQ(Shown(*view), expected);
}

TEST(TilesHubTab, TheLastChapterHasNoMysteryAndJourneysOfflineSaySo)
{
    HubFixture fixture(55);
    TilesHubView* view = OpenTab();
    view->SelectFilter(TilesFilterType::Chapter, false, true);
    // At level index 55 all five chapters have been reached, so none is left to show as a mystery.
    EXPECT_EQ(Shown(*view), QStringList({"Rocket", "Trophy", "Rainbow", "Clover", "Star"}));
    // Level 16 is level index 15 counted from 1.
    EXPECT_EQ(TabText(*view->ShownItems()[0]), "Unlocks at\nlevel 16");

    view->SelectFilter(TilesFilterType::Journey, false, true);
    // With no journey tile owned the list holds just the next one to win, and with no journey
    // known its tab has no dates to give.
    ASSERT_EQ(Shown(*view), QStringList({"Diploma"}));
    EXPECT_EQ(TabText(*view->ShownItems()[0]), "Win it in\na journey");
}

TEST(TilesHubTab, StepsWrapTheFiltersAndEquippingMarksOneTile)
{
    HubFixture fixture(0, {"Apple", "Sunrise"});
    TilesHubView* view = OpenTab();
    Driver driver;
    // Counts the announcements, so that a refused equip can be told from one that quietly set the
    // same tile again.
    int equipped = 0;
    RewardManager::Instance()->EquippedTileChanged.Subscribe(Owner::Process(), [&] { ++equipped; });

    // The tab opens on AllTiles, the first filter, so one step back wraps to DailyChallenge, the
    // last, and one step on returns.
    EXPECT_TRUE(driver.Tap("previousFilter"));
    EXPECT_EQ(view->CurrentFilter(), TilesFilterType::DailyChallenge);
    EXPECT_TRUE(QString::fromUtf8(driver.Look()).contains("Daily challenge"));
    EXPECT_TRUE(driver.Tap("nextFilter"));
    EXPECT_EQ(view->CurrentFilter(), TilesFilterType::AllTiles);

    // The drop-down lists every filter and picks one.
    EXPECT_TRUE(driver.Tap("filterTitle"));
    RunSeconds(0.5);
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/tiles-tab-dropdown.png");
    EXPECT_TRUE(driver.Tap("filter2"));
    RunSeconds(0.5);
    EXPECT_EQ(view->CurrentFilter(), TilesFilterType::Journey);
    EXPECT_FALSE(FindNamed(view, "dropdownOverlay")->isVisible());

    view->SelectFilter(TilesFilterType::AllTiles, false, true);
    EXPECT_TRUE(driver.Tap("equip_TileBack_Apple"));
    EXPECT_EQ(UserStateUtil::PublicData()->CurrentTileback, "TileBack_Apple");
    EXPECT_EQ(equipped, 1);
    for (InventoryTileItemBlast* item : view->ShownItems())
        EXPECT_EQ(FindNamed(item, "equippedBanner")->isVisible(), item->Unlockable()->UnlockableName == "Apple");

    // A tile not owned does nothing.
    auto* lagoon = qobject_cast<InventoryTileItemBlast*>(FindNamed(view, "tile_TileBack_Lagoon"));
    // Called on the item itself, past the buttons: the tile has to check ownership before it
    // writes the record or announces a change.
    lagoon->EquipTile();
    EXPECT_EQ(UserStateUtil::PublicData()->CurrentTileback, "TileBack_Apple");
    EXPECT_EQ(equipped, 1);
}

TEST(TilesHubItems, UnlockTabsBreakLinesAndFillTheirDates)
{
    HubFixture fixture(0, {"Apple"});
    TilesHubView* view = OpenTab();
    auto* apple = qobject_cast<InventoryTileItemBlast*>(FindNamed(view, "tile_TileBack_Apple"));
    // Dates read day first and without leading zeros: 17 April becomes 17/4, where 17 could not be
    // taken for a month. Each setter called below replaces the text that the one before it left.
    apple->SetDatesAvailable(DateTime(2027, 3, 3, 0, 0, 0, DateTimeKind::Utc),
                             DateTime(2027, 4, 17, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(TabText(*apple), "In journeys\n3/3 to 17/4");
    apple->SetDateUnlocked(DateTime(2027, 1, 9, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(TabText(*apple), "Won on\n9/1/2027");
    apple->SetDailyStreak(7);
    EXPECT_EQ(TabText(*apple), "Day 7 of the\ndaily streak");

    // A mystery hides even an owned, equipped tile; Initialize leaves an owned mystery only its mystery cover.
    UserStateUtil::PublicData()->CurrentTileback = "TileBack_Apple";
    apple->SetMysteryState(true);
    EXPECT_EQ(FindNamed(apple, "name")->property("text").toString(), "New tile");
    EXPECT_TRUE(FindNamed(apple, "lockedCover")->isVisible());
    EXPECT_FALSE(FindNamed(apple, "equippedBanner")->isVisible());
    // Run again on the same item, with the mystery asked for from the start. The locked cover that
    // SetMysteryState put up must go, as the tile is owned.
    apple->Initialize(apple->Unlockable(), view, true, true);
    EXPECT_TRUE(FindNamed(apple, "mysteryCover")->isVisible());
    EXPECT_FALSE(FindNamed(apple, "lockedCover")->isVisible());
    EXPECT_FALSE(FindNamed(apple, "preview")->isVisible());
}

TEST(TilesHubSlide, ListsTheTilesBeingCollectedAndSortsBothLists)
{
    HubFixture fixture(3, {"Apple"});
    const auto data = fixture.Data();
    // Two tiles of sets part collected (one owned already), and one with a card of another count.
    const auto cards = [&](const QString& tile, int count) {
        const auto found = RewardUtil::GetUnlockable("TileBack_" + tile);
        data->Shards.insert(found->ShardsToUnlock[0]->ConsumableID(), count);
        return found;
    };
    cards("Tulip", 1);
    cards("Cookie", 1);
    cards("Whale", 2);
    fixture.Own("Shell");
    // Dolphin is marked owned although its first card stands at 1: ownership, not the card count,
    // keeps it out of the list.
    data->Shards.insert(RewardUtil::GetUnlockable("TileBack_Dolphin")->ShardsToUnlock[0]->ConsumableID(), 1);
    data->Unlockables.insert("TileBack_Dolphin", true);

    auto* slide = Templates::Create<TilesHubSlide>("TilesHub", Stage::At(Layer::Scene));
    ASSERT_TRUE(RunUntil([slide] { return slide->InventoryBuilt(); }, 2));
    RunFrames(2);
    Driver driver;
    QStringList albums;
    for (const auto& item : slide->TileAlbumItems())
        albums.append(item->Unlockable()->UnlockableName);
    // Tiles in progress in the player's generic buckets come too; the owned Dolphin never does.
    EXPECT_FALSE(albums.contains("Dolphin"));
    for (const QString& name : {"Tulip", "Cookie", "Whale"})
        EXPECT_TRUE(albums.contains(name)) << name;
    // Compared with the number of albums found, not with a fixed one, because the player's generic
    // buckets add tiles of their own.
    EXPECT_TRUE(QString::fromUtf8(driver.Look()).contains(Format("Collecting ({0})", albums.size())));

    // Whale has more of its cards, then equal progress goes by name.
    EXPECT_LT(albums.indexOf("Whale"), albums.indexOf("Cookie"));
    EXPECT_LT(albums.indexOf("Cookie"), albums.indexOf("Tulip"));
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/tiles-hub-in-progress.png");

    // Every set of the catalogue comes only with a journey, and none is on: no banner promises one to come.
    EXPECT_TRUE(slide->ThemedSetItems().isEmpty());
    EXPECT_FALSE(QString::fromUtf8(driver.Look()).contains("COMING SOON"));

    // CompletionPercent is the starting order and the first in the round, so one step back wraps
    // to NameZtoA.
    EXPECT_TRUE(driver.Tap("previousSort"));
    EXPECT_EQ(slide->CurrentSortType(), TilesHubSlide::TilesSortType::NameZtoA);
    EXPECT_TRUE(driver.Tap("nextSort"));
    EXPECT_EQ(slide->CurrentSortType(), TilesHubSlide::TilesSortType::CompletionPercent);
    slide->RefreshSort(TilesHubSlide::TilesSortType::RarityDescending, *data);
    EXPECT_TRUE(QString::fromUtf8(driver.Look()).contains("Sort: epic first"));
    const auto& inventory = slide->InventoryTileItems();
    EXPECT_EQ(inventory.first()->Unlockable()->Rarity, Rarity::Epic);
    EXPECT_EQ(inventory.last()->Unlockable()->Rarity, Rarity::Common);

    // The inventory tab equips an owned tile; pressing the tab again changes nothing.
    EXPECT_TRUE(driver.Tap("inventoryTab"));
    RunSeconds(0.5);
    EXPECT_TRUE(FindNamed(slide, "inventoryPage")->isVisible());
    EXPECT_FALSE(FindNamed(slide, "inProgressPage")->isVisible());
    slide->Button_InventoryClicked();
    EXPECT_FALSE(FindNamed(slide, "inventoryTab")->property("scale").toDouble() < 1);
    slide->RefreshSort(TilesHubSlide::TilesSortType::NameAtoZ, *data);
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/tiles-hub-inventory.png");
    InventoryTileItem* apple = nullptr;
    InventoryTileItem* fox = nullptr;
    for (const auto& item : inventory) {
        if (item->Unlockable()->UnlockableName == "Apple")
            apple = item;
        if (item->Unlockable()->UnlockableName == "Fox")
            fox = item;
    }
    fox->Button_SelectTile();
    EXPECT_EQ(UserStateUtil::PublicData()->CurrentTileback, "TileBack_Classic");
    apple->Button_SelectTile();
    EXPECT_EQ(UserStateUtil::PublicData()->CurrentTileback, "TileBack_Apple");
    // Exactly one mark may show, so moving it has to clear the one on the former tile.
    for (const auto& item : inventory)
        EXPECT_EQ(FindNamed(item, "selected")->isVisible(), item == apple);
    EXPECT_EQ(FindNamed(slide, "equipped")->property("currentTile").toString(), "TileBack_Apple");

    ExpectedFaults faults;
    // The list handed in is empty, so the refusal can't depend on a comparison ever being made.
    EXPECT_THROW(TilesHubSlide::SortOrder({}, TilesHubSlide::TilesSortType(7), *data), std::out_of_range);
}

TEST(TilesHubSlide, ANewRewardTableWhileTheSlideFillsLeavesItWhole)
{
    HubFixture fixture(3);
    auto* slide = Templates::Create<TilesHubSlide>("TilesHub", Stage::At(Layer::Scene));
    // Each frame the settings answer again, with a reward table of their own: the list the slide was reading goes.
    auto& unlockables = RewardUtil::RewardTable()->Unlockables;
    const qsizetype designs = std::ranges::count_if(
        unlockables, [](const auto& tile) { return tile->UnlockableType == ProgressionUnlockableType::TileBack; });
    int frames = 0;
    for (; !slide->InventoryBuilt() && frames < 120; ++frames) {
        auto fresh = unlockables;
        // Each tile is copied into a new object. Copying the list alone would share the same
        // tiles, and the old ones would live on.
        for (auto& tile : fresh)
            tile = std::make_shared<std::decay_t<decltype(*tile)>>(*tile);
        // Drops the table's hold on the old list and tiles. A slide that kept a bare reference or
        // iterator into them from one frame to the next would now be reading freed memory.
        unlockables = fresh;
        RunFrames(1);
    }
    ASSERT_TRUE(slide->InventoryBuilt());
    // More than two frames means that the table really was replaced while the slide was still
    // filling.
    EXPECT_GT(frames, 2);
    // No tile is skipped or doubled: the count taken before the swaps still holds, as the copies
    // keep their type.
    EXPECT_EQ(slide->InventoryTileItems().size(), designs);
}

TEST(TilesHubSlide, TheBannersAlbumsAndInventoryAreMadeAFewAFrameAndSortedInAFrameOfTheirOwn)
{
    HubFixture fixture(3);
    // Sets that come with a journey get no banner while none is on, so two are taken out of that
    // group to give this test banners to count.
    for (const QString name : {"Garden", "Space"})
        RewardUtil::GetThemedSet("ThemedSet_" + name)->IsEventDriven = false;
    auto* slide = Templates::Create<TilesHubSlide>("TilesHub", Stage::At(Layer::Scene));
    // Banners and albums are added up because they share one allowance of one item a frame.
    const auto banners = [slide] { return slide->ThemedSetItems().size() + slide->TileAlbumItems().size(); };
    // A banner or an album costs a few milliseconds, a design about one, and a busy frame has room for one of the
    // first or four of the second.
    QList<qsizetype> made{0}, madeBanners{banners()};
    for (int frames = 0; !slide->InventoryBuilt() && frames < 200; ++frames) {
        RunFrames(1);
        made.append(slide->InventoryTileItems().size());
        madeBanners.append(banners());
    }
    ASSERT_TRUE(slide->InventoryBuilt());
    // With fewer than two items a limit of one a frame would prove nothing.
    EXPECT_GE(madeBanners.last(), 2) << "the fixture shows the share";
    for (qsizetype frame = 1; frame < made.size(); ++frame) {
        EXPECT_LE(made[frame] - made[frame - 1], 4) << frame;
        EXPECT_LE(madeBanners[frame] - madeBanners[frame - 1], 1) << frame;
    }
    // The last frame adds no design; it is the one left for sorting.
    EXPECT_EQ(made.last(), made[made.size() - 2]);
}

TEST(TilesHubSlide, ASetOfferedOutsideJourneysHasABannerThatSaysItComesSoon)
{
    HubFixture fixture(3);
    for (const QString name : {"Garden", "Space"})
        RewardUtil::GetThemedSet("ThemedSet_" + name)->IsEventDriven = false;
    auto* slide = Templates::Create<TilesHubSlide>("TilesHub", Stage::At(Layer::Scene));
    ASSERT_TRUE(RunUntil([slide] { return slide->InventoryBuilt(); }, 2));
    RunFrames(2);
    QStringList sets;
    for (const auto& banner : slide->ThemedSetItems())
        sets.append(banner->ThemedSet()->Name);
    EXPECT_EQ(sets, QStringList({"Garden", "Space"}));
    EXPECT_TRUE(QString::fromUtf8(Driver().Look()).contains("COMING SOON"));
}

TEST(TilesHubSlide, APlayerCollectingNothingSeesItSaid)
{
    HubFixture fixture(3);
    // Cards at 0 are not enough for an empty list, since tiles in the generic buckets are listed
    // as well.
    fixture.Data()->GenericTileBuckets = {};
    auto* slide = Templates::Create<TilesHubSlide>("TilesHub", Stage::At(Layer::Scene));
    ASSERT_TRUE(RunUntil([slide] { return slide->InventoryBuilt(); }, 2));
    RunFrames(2);
    Driver driver;
    EXPECT_TRUE(slide->TileAlbumItems().isEmpty());
    EXPECT_TRUE(QString::fromUtf8(driver.Look()).contains("Collecting (0)"));
    EXPECT_TRUE(QString::fromUtf8(driver.Look()).contains("Nothing to collect right now"));
}

TEST(TilesPopups, TheMigrationGrantsAtOnceAndAGiftFollowsOnlyAGrant)
{
    HubFixture fixture(3);
    PopupManager& popups = *PopupManager::Instance();
    Driver driver;

    // An empty grant shows the intro alone: closing it leaves no popup, so no gift follows.
    popups.ShowTilesMigrationIntroPopup({}, fixture.Data());
    RunSeconds(0.5);
    EXPECT_EQ(popups.CurrentPopupType(), PopupTypes::TilesMigrationIntroPopup);
    EXPECT_TRUE(driver.Tap("ok"));
    EXPECT_FALSE(popups.HasPopup());

    popups.ShowTilesMigrationIntroPopup({{EventCurrencies::TileBack, 0, "TileBack_Fox"}}, fixture.Data());
    // No frame has run yet, so the grant happens in the call itself and does not wait for the
    // player to close the popup.
    EXPECT_TRUE(RewardUtil::UnlockableAcquired("TileBack_Fox", *fixture.Data()));
    RunSeconds(0.5);
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/tiles-migration.png");
    driver.Back();
    RunSeconds(0.5);
    EXPECT_EQ(popups.CurrentPopupType(), PopupTypes::TilesMigrationInProgressGiftPopup);
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/tiles-migration-gift.png");
    driver.Back();
    EXPECT_FALSE(popups.HasPopup());

    // The overview closes on one press, however often it was opened.
    for (int time = 0; time < 2; ++time) {
        popups.ShowTilesOverviewPopup();
        RunSeconds(0.5);
        EXPECT_TRUE(QString::fromUtf8(driver.Look()).contains("ABOUT"));
        if (time == 0 && !Shots().isEmpty())
            driver.Shot(Shots() + "/tiles-overview.png");
        EXPECT_TRUE(driver.Tap("ok"));
        EXPECT_FALSE(popups.HasPopup());
    }
}

TEST(CollectionsSlide, ShowsTheEquippedTileAgainAfterEveryPopup)
{
    HubFixture fixture(3, {"Fox"});
    auto* slide = Templates::Create<CollectionsSlide>("CollectionsSlide", Stage::At(Layer::Scene));
    RunFrames(2);
    auto* tile = qobject_cast<RewardTileItem*>(FindNamed(slide, "equipped"));
    EXPECT_EQ(tile->CurrentTile(), "TileBack_Classic");
    // Written straight to the record with nothing announced, so it is the popup shown and
    // dismissed next that makes the slide read it again.
    UserStateUtil::PublicData()->CurrentTileback = "TileBack_Fox";
    PopupManager::Instance()->ShowTilesOverviewPopup();
    PopupManager::Instance()->DismissPopup();
    EXPECT_EQ(tile->CurrentTile(), "TileBack_Fox");
    if (!Shots().isEmpty())
        Driver().Shot(Shots() + "/collections.png");

    // The offset steps down by 0.05 and wraps into [0, 1).
    slide->IncrementAnimOffsetTime();
    // From 0 the step gives -0.05, which wraps to 0.95.
    EXPECT_NEAR(slide->AnimOffsetTime(), 0.95, 1e-9);

    // The albums popup, which nothing opens, stands on its own.
    auto* albums = Templates::Create<CollectionsAlbumPopup>("CollectionsAlbum", Stage::At(Layer::Popups));
    ASSERT_TRUE(albums);
    RunSeconds(0.5);
    const QByteArray shown = Driver().Look();
    EXPECT_TRUE(shown.contains("Albums")) << shown.toStdString();
    if (!Shots().isEmpty())
        Driver().Shot(Shots() + "/collections-albums.png");
}
