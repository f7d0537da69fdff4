#include "drive/Driver.h"
#include "economy/collection/InventoryTileItemBlast.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/tileshub/TileAlbumItem.h"
#include "economy/tileshub/TilesHubSlide.h"
#include "economy/tileshub/TilesHubView.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/AtHome.h"
#include "shell/slides/SlidesScript.h"
#include "support/Taps.h"

#include <QRegularExpression>

// The tiles hub of the real game, played by taps: the slide from the home screen with the tiles being collected,
// its sorts and its inventory, and the tiles tab with its filters.

using namespace Economy;
using Global::EventCurrencies;
using Global::EventReward;

namespace {

} // namespace

TEST(TilesHubInGame, TheSlideIsMadeOverFramesBeforeItShowsAndItsFirstFrameOnScreenShowsItsFirstBanner)
{
    // The slide is made a share a frame before it comes in from the edge, so no frame makes it whole; whatever is
    // spread over the frames after, the first banner is there in the first frame that shows it, which makes no
    // other row.
    ASSERT_TRUE(StartAtHome());
    DismissPopups();
    Driver driver;
    struct Seen {
        bool made = false;
        bool making = false;
        double x = 0, width = 0;
        qsizetype banners = 0, albums = 0;
    };
    QList<Seen> frames;
    std::uint64_t made = Templates::Made();
    FrameLoop::TimeFrames([&](double, double) {
        Seen seen;
        seen.making = std::exchange(made, Templates::Made()) != made;
        if (auto* slide = FindBelow<TilesHubSlide>(Stage::Root()))
            seen = {true,
                    seen.making,
                    slide->x(),
                    slide->width(),
                    slide->ThemedSetItems().size(),
                    slide->TileAlbumItems().size()};
        frames.append(seen);
    });
    ASSERT_TRUE(driver.Tap("tiles"));
    RunSeconds(1);
    FrameLoop::TimeFrames({});
    const auto first = std::find_if(frames.begin(), frames.end(), [](const Seen& seen) { return seen.made; });
    ASSERT_NE(first, frames.end());
    EXPECT_GE(std::count_if(frames.begin(), first, [](const Seen& seen) { return seen.making; }), 1)
        << "made over the frames before it stands";
    const auto shows = std::find_if(first, frames.end(), [](const Seen& seen) { return seen.x < seen.width; });
    ASSERT_NE(shows, frames.end());
    EXPECT_EQ(shows->banners, 1);
    EXPECT_EQ(shows->albums, 0);
    ASSERT_GE(frames.back().banners + frames.back().albums, 3) << "a player with several rows shows the spread";
    for (auto frame = first + 1; frame != frames.end(); ++frame)
        EXPECT_LE(frame->banners + frame->albums - (frame - 1)->banners - (frame - 1)->albums, 1)
            << frame - frames.begin();
}

TEST(TilesHubInGame, TheSlideShowsProgressSortsAndEquipsAndTheTabFiltersAndEquips)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    // The player owns Apple and holds two cards of Whale.
    const auto data = UserStateUtil::Data();
    RewardManager::Instance()->AwardVariousDirect({EventReward(EventCurrencies::TileBack, 1, "TileBack_Apple")}, "Test",
                                                  "link", data, false);
    const auto whale = RewardUtil::GetUnlockable("TileBack_Whale");
    ASSERT_TRUE(whale && !whale->ShardsToUnlock.isEmpty());
    data->Shards.insert(whale->ShardsToUnlock[0]->ConsumableID(), 2);

    // The slide, from the home screen's tiles button.
    ASSERT_TRUE(driver.Tap("tiles"));
    ASSERT_TRUE(RunUntil([] { return SlidesScript::getInstance()->CurrentSlideType() == SlideType::TilesHub; }, 5));
    RunSeconds(1);
    auto* slide = FindBelow<TilesHubSlide>(Stage::Root());
    ASSERT_TRUE(slide);
    // A first visit explains the tiles.
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::AboutTilesPopup);
    Shot(driver, "tiles-hub-about");
    DismissPopups();
    Shot(driver, "tiles-hub-slide");
    // The slide's own dust counter, which the hint about dust points at while a slide is open.
    QQuickItem* dust = FindWithTag("areaSlideDust");
    ASSERT_TRUE(dust);
    EXPECT_EQ(dust, FindNamed(slide, "slideDust"));
    TileAlbumItem* whaleItem = nullptr;
    for (const auto& item : slide->TileAlbumItems())
        if (item->Unlockable()->UnlockableID() == "TileBack_Whale")
            whaleItem = item;
    ASSERT_TRUE(whaleItem) << "Whale is being collected";
    EXPECT_TRUE(ShowsText(whaleItem, QRegularExpression("^Whale · 2/\\d+\u00a0cards$")));

    // The sorts step both ways.
    const QString firstSort = driver.Find("Sort: closest to done") ? "Sort: closest to done" : QString();
    EXPECT_FALSE(firstSort.isEmpty());
    ASSERT_TRUE(driver.Tap("nextSort"));
    EXPECT_EQ(slide->CurrentSortType(), TilesHubSlide::TilesSortType::RarityAscending);
    EXPECT_FALSE(driver.Find(firstSort));
    ASSERT_TRUE(driver.Tap("previousSort"));
    ASSERT_TRUE(driver.Tap("previousSort"));
    EXPECT_EQ(slide->CurrentSortType(), TilesHubSlide::TilesSortType::NameZtoA);
    ASSERT_TRUE(driver.Tap("nextSort"));
    EXPECT_TRUE(driver.Find(firstSort));

    // Every tile, and an owned one (dragged between the columns) equipped by a tap; one not owned stays as it is.
    ASSERT_TRUE(driver.Tap("inventoryTab"));
    RunSeconds(0.5);
    QQuickItem* apple = FindNamed(slide, "inventory_TileBack_Apple");
    QQuickItem* fox = FindNamed(slide, "inventory_TileBack_Fox");
    ASSERT_TRUE(apple && fox);
    ScrollTo(driver, fox, 900, 1250, 258);
    TapItem(driver, fox);
    EXPECT_EQ(UserStateUtil::PublicData()->CurrentTileback, "TileBack_Classic");
    ScrollTo(driver, apple, 900, 1250, 258);
    Shot(driver, "tiles-hub-slide-inventory");
    TapItem(driver, apple);
    RunSeconds(0.5);
    EXPECT_EQ(UserStateUtil::PublicData()->CurrentTileback, "TileBack_Apple");
    EXPECT_TRUE(FindNamed(apple, "selected")->isVisible());
    EXPECT_EQ(FindNamed(slide, "equipped")->property("currentTile").toString(), "TileBack_Apple");
    driver.Back();
    ASSERT_TRUE(RunUntil([] { return SlidesScript::getInstance()->isEmpty(); }, 5));

    // The tab: the filters step and drop down, and the classic tile goes back on.
    ASSERT_TRUE(driver.Tap("TilesTab"));
    RunSeconds(1);
    auto* view = FindBelow<TilesHubView>(Stage::Root());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->CurrentFilter(), TilesFilterType::AllTiles);
    Shot(driver, "tiles-tab");
    ASSERT_TRUE(driver.Tap("nextFilter"));
    EXPECT_EQ(view->CurrentFilter(), TilesFilterType::Chapter);
    EXPECT_TRUE(driver.Find("Chapters"));
    Shot(driver, "tiles-tab-chapter");
    ASSERT_TRUE(driver.Tap("previousFilter"));
    ASSERT_TRUE(driver.Tap("previousFilter"));
    EXPECT_EQ(view->CurrentFilter(), TilesFilterType::DailyChallenge);
    ASSERT_TRUE(driver.Tap("filterTitle"));
    RunSeconds(0.5);
    ASSERT_TRUE(driver.Tap("filter0"));
    RunSeconds(0.5);
    EXPECT_EQ(view->CurrentFilter(), TilesFilterType::AllTiles);
    QStringList shown;
    for (InventoryTileItemBlast* item : view->ShownItems())
        shown.append(item->Unlockable()->UnlockableName);
    EXPECT_TRUE(shown.contains("Apple") && shown.contains("Classic")) << shown.join(' ').toStdString();
    ASSERT_TRUE(driver.Tap("equip_TileBack_Classic"));
    EXPECT_EQ(UserStateUtil::PublicData()->CurrentTileback, "TileBack_Classic");
    for (InventoryTileItemBlast* item : view->ShownItems())
        EXPECT_EQ(FindNamed(item, "equippedBanner")->isVisible(), item->Unlockable()->UnlockableName == "Classic");
    EXPECT_TRUE(driver.IsSound());
}
