/*
 * Each test brings up one screen, resizes the window through several sizes while the game runs,
 * and measures item rectangles against the stage or against the item they must follow. Expected
 * places are read from the live layout at the moment of each check, so the same check works at
 * every size. The two tile helpers return a text of what is wrong, and an empty text means nothing
 * is, so a failed comparison with "" prints the details. State carries over from one size to the
 * next, so the order of the sizes and taps within a test matters. Pictures are taken only when
 * Shots() names a folder, and their result is ignored.
 */
#include "drive/Road.h"
#include "economy/progression/LevelTreeItems.h"
#include "economy/progression/LevelTreeSlide.h"
#include "engine/scene/Items.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "game/rules/MatchModel.h"
#include "match/screens/card/ScoreCardCanvasScript.h"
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
    // The tutorial test further down leaves this call out and starts the game itself, because it
    // needs the tutorial step on screen.
    PastTheTutorialGames(true, true);
    Game::Start(Options{.profile = Profile::Folder()}, size);
    if (!RunUntil([] { return Default::Controller::getInstance() != nullptr; }, 60))
        return false;
    // Popups that open shortly after home appears get time to come up, so that the dismissal below
    // catches them too.
    RunSeconds(2);
    DismissPopups();
    return true;
}

/// Fully on the stage, as the stage is now.
bool OnTheStage(const QRectF& rect)
{
    const QRectF stage(0, 0, Stage::Width, Stage::Height());
    // Half a unit of slack on each side absorbs rounding: a left edge at -0.4 passes, one at -0.6
    // does not.
    return stage.adjusted(-0.5, -0.5, 0.5, 0.5).contains(rect);
}

/// The centre of the slot `k` (1 to 7) of the tray or rack layout, where the tile layer's own slots are now.
QPointF SlotCentre(const char* layout, int k)
{
    auto* canvas = MatchMain::TileCanvasScript::getInstance();
    auto* holder = canvas->property(layout).value<QQuickItem*>();
    // Slot names count from one, with a fixed zero before a single digit: k = 1 looks for
    // "Slot01", k = 7 for "Slot07".
    QQuickItem* slot = FindNamed(holder, Format("Slot0{0}", k));
    // Mapping the slot's centre into the canvas takes in all offsets and scales between the two,
    // so a layout that a resize moved gives a new answer here.
    return slot->mapToItem(canvas, QPointF(slot->width() / 2, slot->height() / 2));
}

/// Every tile at rest stands on its slot of the tray, or in the rack's row; what is wrong, or empty.
QString TilesOutOfPlace()
{
    auto* canvas = MatchMain::TileCanvasScript::getInstance();
    MatchModel& model = MatchModel::getInstance();
    QStringList wrong;
    const auto check = [&](const TileData* tile, QPointF expected, bool yOnly) {
        // Sprites are looked up by tray position for rack tiles too: a tile keeps that key after
        // it has left the tray.
        const TileSprite* sprite = canvas->TileSprites().value(tile->trayPos());
        // A tile without a sprite counts as wrong whatever place was expected, and is listed at
        // 0,0.
        const QPointF at = sprite ? Centre(sprite) : QPointF();
        if (!sprite || std::abs(at.y() - expected.y()) > 1 || (!yOnly && std::abs(at.x() - expected.x()) > 1))
            wrong.append(
                Format("{0} at {1},{2} wants {3},{4}", tile->letter(), at.x(), at.y(), expected.x(), expected.y()));
    };
    // trayPos counts from zero and the slots from one, so the tile at trayPos 0 belongs on Slot01.
    for (const TileData* tile : model.GetTrayTiles())
        check(tile, SlotCentre("trayLayout", tile->trayPos() + 1), false);
    // Only the height is compared for rack tiles, so the first slot can stand for the whole row.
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
        // y grows downwards, so Play is free of the tab bar when its bottom edge is no lower than
        // the tab's top edge.
        EXPECT_LE(ScreenRect(play).bottom(), ScreenRect(tab).top()) << size.width() << "x" << size.height();
        EXPECT_TRUE(OnTheStage(ScreenRect(tab))) << size.width() << "x" << size.height();
        if (Shots() != "")
            (void)driver.Shot(Format("{0}/resize-home-{1}x{2}.png", Shots(), size.width(), size.height()));
    }
    // The rectangles show only where Play is drawn; the tap shows that it can also be reached
    // there after the last resize.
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
        // The first tray tile is fetched anew at each call, since a tapped tile moves to the
        // rack's list. With an empty tray value(0) gives null, and the helper returns false
        // instead of tapping.
        const TileData* tile = model.GetTrayTiles().value(0);
        auto* canvas = MatchMain::TileCanvasScript::getInstance();
        TileSprite* sprite = tile ? canvas->TileSprites().value(tile->trayPos()) : nullptr;
        return sprite && driver.TapAt(ScreenCentre(sprite));
    };
    ASSERT_TRUE(tapTrayTile());
    ASSERT_TRUE(tapTrayTile());
    // The tiles need time to finish their flight, because the check below holds only for tiles at
    // rest.
    RunSeconds(1);
    ASSERT_EQ(model.GetRackTiles().size(), 2);
    EXPECT_EQ(TilesOutOfPlace(), "");

    for (const QSize size : {QSize(300, 1000), QSize(750, 1000)}) {
        ASSERT_TRUE(driver.Resize(size));
        // No time is run between the resize and this check: a layout that caught up only some
        // frames later would fail here.
        EXPECT_EQ(TilesOutOfPlace(), "") << "right after the resize to " << size.width() << "x" << size.height();
        // A tap after the resize flies the tile into the rack as it is now.
        ASSERT_TRUE(tapTrayTile());
        RunSeconds(1);
        EXPECT_EQ(TilesOutOfPlace(), "") << "a tapped tile at " << size.width() << "x" << size.height();
        if (Shots() != "")
            (void)driver.Shot(Format("{0}/resize-match-{1}x{2}.png", Shots(), size.width(), size.height()));
    }
    // Two tiles were tapped before the loop and one at each of its two sizes.
    EXPECT_EQ(model.GetRackTiles().size(), 4);
}

/// Every tile played onto the local card lies on its square and as large as it, as the card is now; what is wrong.
QString PlayedTilesOffTheirSquares()
{
    auto* card = MatchMain::ScoreCardCanvasScript::getInstance();
    QStringList wrong;
    int landed = 0;
    for (const auto& tile : card->scoreCardTileSprites()) {
        // Tiles that have no square on the card are skipped; they are not played yet.
        QQuickItem* square = tile ? card->SquareOf(tile) : nullptr;
        if (!square)
            continue;
        ++landed;
        const QPointF at = ScreenCentre(tile);
        const QPointF wants = ScreenCentre(square);
        // The ratio compares widths as they appear on screen, so scaling of the card counts. A
        // tile 40 wide on a square of 50 gives 0.8 and passes; one 30 wide gives 0.6 and is
        // reported.
        const double size = ScreenRect(tile).width() / ScreenRect(square).width();
        if (QLineF(at, wants).length() > 1.5 || size < 0.7 || size > 1.0)
            wrong.append(Format("a tile at {0},{1} ({2} of its square) wants {3},{4}", at.x(), at.y(), size, wants.x(),
                                wants.y()));
        // The tile takes the place of its square, so a square still visible under a landed tile is
        // a fault even when the positions agree.
        if (square->isVisible())
            wrong.append("a played square shows beside its tile");
    }
    // Without this, a card with no landed tiles would return an empty text and pass as correct.
    if (landed == 0)
        wrong.append("no tile lies on the card");
    return wrong.join("; ");
}

TEST(Resize, TheRowsAlreadyPlayedKeepTheirTilesOnTheirSquares)
{
    ASSERT_TRUE(StartAtHomeIn({750, 1334}));
    Driver driver;
    ASSERT_TRUE(driver.Tap("play"));
    ASSERT_TRUE(RunUntil(&Road::OurHandIsReady, 60)) << driver.Look().toStdString();
    int played = 0;
    ASSERT_EQ(driver.Autoplay(2, played), "") << driver.Look().toStdString();
    // Back to our hand, past what a round may open over the match.
    bool ready = false;
    // Up to sixty tries of one second each: whenever the hand is not ready in time, whatever
    // covers the match is closed before the next try. The assignment inside the condition is what
    // ends the loop.
    for (int second = 0; second < 60 && !ready; ++second)
        if (!(ready = RunUntil(&Road::OurHandIsReady, 1)))
            driver.CloseWhatCovers();
    ASSERT_TRUE(ready) << driver.Look().toStdString();
    RunSeconds(2);
    EXPECT_EQ(PlayedTilesOffTheirSquares(), "") << "before any resize";
    for (const QSize size : {QSize(300, 1000), QSize(750, 1000), QSize(550, 1100), QSize(750, 1334)}) {
        ASSERT_TRUE(driver.Resize(size));
        EXPECT_EQ(PlayedTilesOffTheirSquares(), "") << size.width() << "x" << size.height();
        if (Shots() != "")
            (void)driver.Shot(Format("{0}/resize-played-{1}x{2}.png", Shots(), size.width(), size.height()));
    }
    // And the next word lands where the card is now.
    ASSERT_TRUE(driver.Resize({550, 1100}));
    // This word is played after the resize, so its tiles must fly to the squares' new places, not
    // merely be moved along with them.
    ASSERT_EQ(driver.Autoplay(1, played), "") << driver.Look().toStdString();
    RunSeconds(3);
    EXPECT_EQ(PlayedTilesOffTheirSquares(), "") << "after a word played at the new size";
}

TEST(Resize, AHomeTutorialStepsBlockersAndSpotlightFollowPlayAndLetItBeTapped)
{
    AcceptTermsWhenShown();
    Game::Start(Options{.profile = Profile::Folder()}, {750, 1334});
    Road road(false);
    ASSERT_TRUE(road.GoTo(RoadStop::Play)) << road.Met().toStdString() << "\n" << road.Screen().toStdString();
    // Reaching the Play stop is not enough: the blockers must be up as well, or the loop below
    // would have nothing to measure.
    ASSERT_TRUE(RunUntil([&] { return Road::Blocking() && road.Where() == RoadStop::Play; }, 30))
        << road.Screen().toStdString();
    Driver driver;
    for (const QSize size : {QSize(300, 1000), QSize(750, 1000), QSize(550, 1100)}) {
        ASSERT_TRUE(driver.Resize(size));
        RunSeconds(0.5);
        QQuickItem* play = driver.Find("play");
        ASSERT_TRUE(play) << driver.Look().toStdString();
        const QPointF centre = ScreenCentre(play);
        // Whatever the blockers cover, Play's centre is not under it.
        for (QQuickItem* panel : Stage::Root()->findChildren<QQuickItem*>("blocker"))
            if (panel->isVisible() && panel->width() > 0 && panel->height() > 0)
                EXPECT_FALSE(ScreenRect(panel).contains(centre)) << size.width() << "x" << size.height();
        // A missing or mostly faded spotlight is not checked; the blockers are tested either way.
        if (QQuickItem* spotlight = FindNamed(Stage::Root(), "highlightFrame"); spotlight && spotlight->opacity() > 0.5)
            EXPECT_TRUE(ScreenRect(spotlight).contains(centre)) << "the spotlight is on Play";
        if (Shots() != "")
            (void)driver.Shot(Format("{0}/resize-tutorial-{1}x{2}.png", Shots(), size.width(), size.height()));
    }
    ASSERT_TRUE(driver.Tap("play")) << driver.Look().toStdString();
    // Leaving the "Default" scene is the proof that the tap reached Play and was not swallowed by
    // a blocker.
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() != "Default"; }, 20)) << "Play took the tap after the resize";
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
        // The card may sit up to a quarter of the stage's height from the middle: on a stage 1000
        // high, its centre may lie between 250 and 750.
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
    // The instance is tested first because it can still be null just after the tap; Built() is
    // asked only once it exists.
    ASSERT_TRUE(RunUntil(
        [] { return Economy::LevelTreeSlide::Instance() && Economy::LevelTreeSlide::Instance()->Built(); }, 30));
    RunSeconds(1);
    const Economy::LevelTreeSlide& tree = *Economy::LevelTreeSlide::Instance();
    // With no pictures the inner loop below would check nothing and the test would pass emptily.
    ASSERT_FALSE(tree.ChapterBackgroundItems().isEmpty());
    for (const QSize size : {QSize(550, 1100), QSize(300, 1000), QSize(750, 1334)}) {
        ASSERT_TRUE(driver.Resize(size));
        EXPECT_NEAR(ScreenRect(&tree).height(), Stage::Height(), 1) << size.width() << "x" << size.height();
        // These are the items' own heights, without any scaling by their parents, whereas the
        // check above measures the slide as it stands on the stage.
        for (const auto* background : tree.ChapterBackgroundItems())
            EXPECT_NEAR(background->height(), tree.height(), 1) << size.width() << "x" << size.height();
        if (Shots() != "")
            (void)driver.Shot(Format("{0}/resize-tree-{1}x{2}.png", Shots(), size.width(), size.height()));
    }
}
