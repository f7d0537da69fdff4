#include "drive/Road.h"
#include "economy/progression/LevelTreeItems.h"
#include "economy/progression/LevelTreeSlide.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "game/rules/MatchModel.h"
#include "match/screens/tiles/TileCanvasScript.h"
#include "match/screens/tiles/TileSprite.h"
#include "scenarios/AtHome.h"

// A player may drag the window's edge at any moment: every screen lays itself out again for the new size at once,
// with nothing left where the old layout put it.

namespace {

using MatchModel = MatchMain::Model;

/// Home at a window of `size`, past the tutorials, with nothing in front of it.
bool StartAtHomeIn(QSize size)
{
    AcceptTermsWhenShown();
    PastTheTutorialGames(true, true);
    Game::Start(Options{.profile = Profile::Folder()}, size);
    if (!RunUntil([] { return Default::Controller::getInstance() != nullptr; }, 60))
        return false;
    RunSeconds(2);
    DismissPopups();
    return true;
}

/// Fully on the stage, as the stage is now.
bool OnTheStage(const QRectF& rect)
{
    const QRectF stage(0, 0, Stage::Width, Stage::Height());
    return stage.adjusted(-0.5, -0.5, 0.5, 0.5).contains(rect);
}

/// The centre of the slot `k` (1 to 7) of the tray or rack layout, where the tile layer's own slots are now.
QPointF SlotCentre(const char* layout, int k)
{
    auto* canvas = MatchMain::TileCanvasScript::getInstance();
    auto* holder = canvas->property(layout).value<QQuickItem*>();
    QQuickItem* slot = FindNamed(holder, Format("Slot0{0}", k));
    return slot->mapToItem(canvas, QPointF(slot->width() / 2, slot->height() / 2));
}

/// Every tile at rest stands on its slot of the tray, or in the rack's row; what is wrong, or empty.
QString TilesOutOfPlace()
{
    auto* canvas = MatchMain::TileCanvasScript::getInstance();
    MatchModel& model = MatchModel::getInstance();
    QStringList wrong;
    const auto check = [&](const TileData* tile, QPointF expected, bool yOnly) {
        const TileSprite* sprite = canvas->TileSprites().value(tile->trayPos());
        const QPointF at = sprite ? Centre(sprite) : QPointF();
        if (!sprite || std::abs(at.y() - expected.y()) > 1 || (!yOnly && std::abs(at.x() - expected.x()) > 1))
            wrong.append(
                Format("{0} at {1},{2} wants {3},{4}", tile->letter(), at.x(), at.y(), expected.x(), expected.y()));
    };
    for (const TileData* tile : model.GetTrayTiles())
        check(tile, SlotCentre("trayLayout", tile->trayPos() + 1), false);
    for (const TileData* tile : model.GetRackTiles())
        check(tile, SlotCentre("rackLayout", 1), true);
    return wrong.join("; ");
}

} // namespace

TEST(Resize, HomeLaysItselfOutAgainSoThatTheTabBarLeavesPlayFree)
{
    ASSERT_TRUE(StartAtHomeIn({550, 1100}));
    Driver driver;
    for (const QSize size : {QSize(750, 1334), QSize(300, 1000), QSize(550, 1100)}) {
        ASSERT_TRUE(driver.Resize(size));
        QQuickItem* play = driver.Find("play");
        QQuickItem* tab = driver.Find("HomeTab");
        ASSERT_TRUE(play && tab) << driver.Look().toStdString();
        EXPECT_LE(ScreenRect(play).bottom(), ScreenRect(tab).top()) << size.width() << "x" << size.height();
        EXPECT_TRUE(OnTheStage(ScreenRect(tab))) << size.width() << "x" << size.height();
        if (Shots() != "")
            (void)driver.Shot(Format("{0}/resize-home-{1}x{2}.png", Shots(), size.width(), size.height()));
    }
    ASSERT_TRUE(driver.Tap("play")) << "Play takes a tap";
}

TEST(Resize, AMatchMovesTheTilesOfTrayAndRackAndATappedTileLandsInTheNewRack)
{
    ASSERT_TRUE(StartAtHomeIn({750, 1334}));
    Driver driver;
    ASSERT_TRUE(driver.Tap("play"));
    ASSERT_TRUE(RunUntil(&Road::OurHandIsReady, 60)) << driver.Look().toStdString();
    MatchModel& model = MatchModel::getInstance();
    const auto tapTrayTile = [&] {
        const TileData* tile = model.GetTrayTiles().value(0);
        auto* canvas = MatchMain::TileCanvasScript::getInstance();
        TileSprite* sprite = tile ? canvas->TileSprites().value(tile->trayPos()) : nullptr;
        return sprite && driver.TapAt(ScreenCentre(sprite));
    };
    ASSERT_TRUE(tapTrayTile());
    ASSERT_TRUE(tapTrayTile());
    RunSeconds(1);
    ASSERT_EQ(model.GetRackTiles().size(), 2);
    EXPECT_EQ(TilesOutOfPlace(), "");

    for (const QSize size : {QSize(300, 1000), QSize(750, 1000)}) {
        ASSERT_TRUE(driver.Resize(size));
        EXPECT_EQ(TilesOutOfPlace(), "") << "right after the resize to " << size.width() << "x" << size.height();
        // A tap after the resize flies the tile into the rack as it is now.
        ASSERT_TRUE(tapTrayTile());
        RunSeconds(1);
        EXPECT_EQ(TilesOutOfPlace(), "") << "a tapped tile at " << size.width() << "x" << size.height();
        if (Shots() != "")
            (void)driver.Shot(Format("{0}/resize-match-{1}x{2}.png", Shots(), size.width(), size.height()));
    }
    EXPECT_EQ(model.GetRackTiles().size(), 4);
}

TEST(Resize, APopupStaysOnTheStageAndCentredOverIt)
{
    ASSERT_TRUE(StartAtHomeIn({550, 1100}));
    Driver driver;
    PopupManager::Instance()->ShowGenericPopup("A message over home", false);
    ASSERT_TRUE(RunUntil([&] { return driver.Find("continue") != nullptr; }, 10)) << driver.Look().toStdString();
    for (const QSize size : {QSize(750, 1334), QSize(300, 1000), QSize(750, 1000)}) {
        ASSERT_TRUE(driver.Resize(size));
        RunSeconds(0.5);
        QQuickItem* card = driver.Find("card");
        QQuickItem* dim = driver.Find("dim");
        ASSERT_TRUE(card && dim) << driver.Look().toStdString();
        EXPECT_TRUE(OnTheStage(ScreenRect(card))) << size.width() << "x" << size.height();
        EXPECT_NEAR(ScreenRect(dim).height(), Stage::Height(), 1) << "the dim covers the whole stage";
        EXPECT_NEAR(ScreenCentre(card).y(), Stage::Height() / 2, Stage::Height() / 4);
        if (Shots() != "")
            (void)driver.Shot(Format("{0}/resize-popup-{1}x{2}.png", Shots(), size.width(), size.height()));
    }
    ASSERT_TRUE(driver.Tap("continue"));
    EXPECT_TRUE(RunUntil([] { return PopupManager::Instance()->CurrentPopupType() == PopupTypes::None; }, 5));
}

TEST(Resize, ASlideAndTheLevelTreesChapterPicturesStayAsTallAsTheStage)
{
    ASSERT_TRUE(StartAtHomeIn({750, 1334}));
    Driver driver;
    ASSERT_TRUE(driver.Tap("chapter"));
    ASSERT_TRUE(RunUntil(
        [] { return Economy::LevelTreeSlide::Instance() && Economy::LevelTreeSlide::Instance()->Built(); }, 30));
    RunSeconds(1);
    const Economy::LevelTreeSlide& tree = *Economy::LevelTreeSlide::Instance();
    ASSERT_FALSE(tree.ChapterBackgroundItems().isEmpty());
    for (const QSize size : {QSize(550, 1100), QSize(300, 1000), QSize(750, 1334)}) {
        ASSERT_TRUE(driver.Resize(size));
        EXPECT_NEAR(ScreenRect(&tree).height(), Stage::Height(), 1) << size.width() << "x" << size.height();
        for (const auto* background : tree.ChapterBackgroundItems())
            EXPECT_NEAR(background->height(), tree.height(), 1) << size.width() << "x" << size.height();
        if (Shots() != "")
            (void)driver.Shot(Format("{0}/resize-tree-{1}x{2}.png", Shots(), size.width(), size.height()));
    }
}
