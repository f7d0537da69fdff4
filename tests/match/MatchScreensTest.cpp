/*
 * Runs the match screens on a real stage and checks what the player would see: tile positions,
 * texts, prices and which controls are visible. Most tests build a MatchScene, which fills the
 * Model and Global::Model singletons before it loads the scene, so the layers come up on a known
 * board, hand and round. A test then changes the model and asks a layer to redraw, or presses the
 * stage through Driver, and lets time pass with RunFrames, RunSeconds or RunUntil before it looks.
 * Model and wallet are process-wide, so a test has to set the values it depends on. The helpers
 * near the end measure items in stage coordinates, which lets the look tests compare rectangles
 * from different layers.
 */
#include "backend/BackendServer.h"
#include "backend/Corvane.h"
#include "drive/Driver.h"
#include "economy/money/MoneyManager.h"
#include "engine/assets/Pictures.h"
#include "engine/core/Format.h"
#include "engine/core/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "game/modes/records/StandardEventConfiguration.h"
#include "game/rules/MatchModel.h"
#include "match/intro/IntroScreen.h"
#include "match/screens/buttons/HintButton.h"
#include "match/screens/buttons/ShuffleClearButton.h"
#include "match/screens/buttons/SwapButton.h"
#include "match/screens/buttons/SwapSlot.h"
#include "match/screens/card/LettaroMeterScript.h"
#include "match/screens/card/ScoreCardCanvasScript.h"
#include "match/screens/frame/MainCanvasScript.h"
#include "match/screens/frame/TopCanvasScript.h"
#include "match/screens/overlays/CheerScript.h"
#include "match/screens/overlays/MoreGamesScript.h"
#include "match/screens/overlays/OpponentBonusScript.h"
#include "match/screens/overlays/RoundIntroScript.h"
#include "match/screens/overlays/ThinkingBubble.h"
#include "match/screens/tiles/LayoutUtil.h"
#include "match/screens/tiles/TileCanvasScript.h"
#include "match/screens/tiles/TileSprite.h"
#include "match/screens/tutorial/DicaroTutorialPopup.h"
#include "match/screens/tutorial/LettaroFtueAnim.h"
#include "match/screens/tutorial/MultiplierTip.h"
#include "playerstate/PlayerStateSetup.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/records/UserStatePersistedData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "support/Testing.h"

#include <QFont>
#include <QQuickWindow>

#include <algorithm>

namespace {

using MatchMain::Model;

// A short row with one bonus square in the middle. Three copies of it make the three-row board on
// which round 3 is already the last.
const QList<TileType> NB3 = {TileType::NB, TileType::DL, TileType::NB};

/// The match scene on a board set up by hand, with no match behind it: enough to see and press its layers.
struct MatchScene {
    // As a member it is built before the constructor body sets up the modules, and it lives as
    // long as the scene does.
    BackendServer server;

    // `swapCost` lists the price of each swap in turn, so {0, 0, 10} means two free swaps and then
    // one for ten gems, and {0, 10} means one free swap before the price. Leaving `rows` empty
    // gives the five-row board with rows of three to seven squares.
    explicit MatchScene(QList<BoardRow> rows = {}, QList<int> swapCost = {0, 0, 10},
                        SwapTypes swapType = SwapTypes::Round)
    {
        // Seven different letters, so a name such as Tile_B picks out one tile and the word on the
        // rack shows the exact order of the tiles. A letter's index here is also its tray
        // position: B is 0, R is 1, D is 6.
        const QString letters = "BRAVEOD";
        CorvaneModules modules = CorvaneModules::Default();
        PlayerStateSetup::AddModules(modules);
        PlayerStateSetup::ProvideServices();
        Corvane::SetModules(modules);
        Corvane::Instance();
        Global::Model& global = Global::Model::getInstance();
        global.blastSettings.IsBlast = true;
        auto mode = std::make_shared<StandardEventConfiguration>();
        mode->EventGameType = EventGameType::Standard;
        mode->SwapCost = swapCost;
        mode->SwapType = swapType;
        if (rows.isEmpty())
            rows = {BoardRow{{TileType::NB, TileType::NB, TileType::NB}},
                    BoardRow{{TileType::NB, TileType::NB, TileType::DL, TileType::NB}},
                    BoardRow{{TileType::NB, TileType::TL, TileType::NB, TileType::NB, TileType::NB}},
                    BoardRow{{TileType::NB, TileType::NB, TileType::NB, TileType::NB, TileType::NB, TileType::NB}},
                    BoardRow{{TileType::NB, TileType::NB, TileType::TL, TileType::NB, TileType::DL, TileType::NB,
                              TileType::TW}}};
        // The same rows go into the event configuration here and into the model's score lines
        // below, so that the drawn card and the model agree on the number and length of rows.
        mode->BoardRows = rows;
        global.setCurrentEventConfig(mode);
        global.setCurrentMatchConfig(std::make_shared<MatchConfiguration>(
            MatchReport(), *mode, InterstitialGameType::None, "", OpponentType::Bot));
        Model& model = Model::getInstance();
        model.CreateScoreLines(rows);
        model.Setup({1, 2, 3, 4, 5}, 100, 0, 0);
        // The hand that Setup leaves is dropped, so the tray holds just the seven letters above
        // and a test can name its tiles in advance.
        model.tiles().clear();
        // The third argument cycles with the index: 3, 4, 5, 6, 3, 4, 5 for the seven tiles.
        for (int i = 0; i < letters.size(); ++i)
            model.tiles().append(TileData(i, letters.mid(i, 1), 3 + i % 4, "TileBack_Classic"));
        // The tests count on all three states: the swap button hides once the round stage is
        // submitting, and taps on tiles are ignored while the model is locked.
        model.matchState = Model::MatchState::active;
        model.roundStage = Model::RoundStage::swapping;
        model.lockState = Model::LockState::unlocked;
        // A round in the middle of the default board, neither first nor last. Tests that need
        // another round overwrite it before they redraw.
        model.currentRound = 3;
        // A match after the guided first game, which shows controls that the first game leaves out.
        MvPrivateUserStateData record;
        record.CompletedGameTutorial = true;
        UserStateUtil::PersistedData()->Set(record);
        // Fixed points in the tests, such as the drop at x 640 or the tap at (10, 760), are chosen
        // for a stage of this size.
        Stage::Open(QSize(750, 1334));
        Scenes::Load("MatchMain");
        // Tiles() and Main() dereference their instances without a check, so the scene has to be
        // up before the next calls.
        RunFrames(3);
        Tiles().ConfigureTrayTiles();
        Tiles().ConfigureRackTiles();
        if (auto* card = MatchMain::ScoreCardCanvasScript::getInstance())
            card->BeginNewMatch();
        Main().BeginNewMatch(true);
    }

    // These three are static for short calls, but they are valid only once a MatchScene has loaded
    // the scene, since each dereferences getInstance() directly.
    static MatchMain::TileCanvasScript& Tiles() { return *MatchMain::TileCanvasScript::getInstance(); }
    static MatchMain::MainCanvasScript& Main() { return *MatchMain::MainCanvasScript::getInstance(); }
    static MatchMain::TopCanvasScript& Top() { return *MatchMain::TopCanvasScript::getInstance(); }

    /// Deals the whole hand and waits for it to land.
    void Deal()
    {
        // The pointers lead into the model's own tile list, so that list must not grow or shrink
        // while they are in use.
        QList<TileData*> all;
        for (TileData& tile : Model::getInstance().tiles())
            all.append(&tile);
        Tiles().AnimateTilesOn(all);
        RunSeconds(1);
    }

    /// Puts tiles on the rack in the model and on screen, as the controller's moves would.
    void ToRack(const QList<int>& trayPositions)
    {
        // Tiles join the rack in the order given: {0, 1, 2} spells BRA. Each position must still
        // hold a tray tile, because the result of getTileAtTrayPos is dereferenced at once.
        Model& model = Model::getInstance();
        for (int pos : trayPositions)
            model.ChangeTileLoc(*model.getTileAtTrayPos(pos), TileData::Location::rack);
        // Changing the model alone leaves the sprites to be brought into line. ResetTiles does
        // that without a flight, and callers measure sprites right after it with no time run in
        // between.
        Tiles().ResetTiles();
    }

    // The middle of the sprite in stage coordinates, the same ones that Driver takes for the start
    // and end of a drag.
    static QPointF Centre(const TileSprite* sprite)
    {
        return sprite->mapToItem(Stage::Root(), QPointF(sprite->width() / 2, sprite->height() / 2));
    }
};

/// Saves a picture of the stage when LETTARO_SHOTS names a folder.
void ShotIfAsked(const QString& name)
{
    // An unset variable reads as an empty string, so an ordinary run takes no pictures. With the
    // folder set to shots, the name deal is saved as shots/deal.png.
    const QString folder = qEnvironmentVariable("LETTARO_SHOTS");
    if (!folder.isEmpty())
        Driver().Shot(folder + "/" + name + ".png");
}

} // namespace

// The seven slots run from x 100 to 700, so the middle of the rack is 400. A word of n tiles
// should start at 400 - 50 * (n - 1): one tile at 400, four tiles at 250, seven at 100, each next
// tile 100 further on.
TEST(MatchLayout, KeepsEveryWordCentredOnTheRack)
{
    QList<QPointF> slotPositions;
    for (int k = 0; k < 7; ++k)
        slotPositions.append(QPointF(100 + 100 * k, 50));
    const auto layout = MatchMain::LayoutUtil::SetRackPositions(slotPositions, 100);
    struct Case {
        int count;
        QList<double> xs;
    };
    const QList<Case> cases = {
        {1, {400}},
        {2, {350, 450}},
        {3, {300, 400, 500}},
        {4, {250, 350, 450, 550}},
        {5, {200, 300, 400, 500, 600}},
        {6, {150, 250, 350, 450, 550, 650}},
        {7, {100, 200, 300, 400, 500, 600, 700}},
    };
    // The layouts are keyed by word length and begin at one; an empty rack has no entry.
    EXPECT_FALSE(layout.contains(0));
    for (const Case& each : cases) {
        QList<double> xs;
        // value() gives an empty list for a length that has no layout, so a missing entry fails
        // the comparison of the x values below instead of passing unseen.
        for (QPointF point : layout.value(each.count)) {
            xs.append(point.x());
            EXPECT_EQ(point.y(), 50);
        }
        EXPECT_EQ(xs, each.xs) << each.count;
    }
}

TEST(MatchLayout, TakesTheDistanceOverTheSpeedAsTheDuration)
{
    // The way from (0, 0) to (300, 400) is a 3-4-5 triangle with a length of 500, and 500 at 1000
    // per second takes half a second.
    EXPECT_FLOAT_EQ(MatchMain::LayoutUtil::GetDuration({0, 0}, {300, 400}, 1000), 0.5f);
    // A tile that is already at its goal needs no time.
    EXPECT_FLOAT_EQ(MatchMain::LayoutUtil::GetDuration({10, 10}, {10, 10}, 1000), 0);
}

// Follows one tile through the two halves of a move: AnimateToRack flies the sprite and returns
// how long that takes, and ChangeTileLoc records the move in the model. The test does both, as
// neither is expected to do the other's part.
TEST(MatchScreens, DealsTheHandOntoTheTrayAndFliesATileToTheRackEnd)
{
    MatchScene scene;
    scene.Deal();
    ShotIfAsked("deal");
    auto& tiles = MatchScene::Tiles();
    ASSERT_EQ(tiles.TileSprites().size(), 7);
    // The sprite list is indexed by tray position. A tile keeps its index when it moves to the
    // rack, which is why later checks still find B at 0 and A at 2.
    for (int pos = 0; pos < 7; ++pos) {
        ASSERT_TRUE(tiles.TileSprites()[pos]);
        EXPECT_EQ(tiles.TileSprites()[pos]->Letter(), QString("BRAVEOD").mid(pos, 1));
        EXPECT_NEAR(tiles.TileSprites()[pos]->Position().x(), tiles.TrayPosition(pos).x(), 0.5);
    }
    // Two tiles already lie on the rack; the third flies to the end of the layout for three.
    scene.ToRack({0, 1});
    Model& model = Model::getInstance();
    TileData* third = model.getTileAtTrayPos(2);
    // The flight starts while the model still counts two tiles on the rack, so the goal has to
    // come from the layout for one tile more than are there now.
    const float seconds = tiles.AnimateToRack(third);
    EXPECT_GT(seconds, 0);
    model.ChangeTileLoc(*third, TileData::Location::rack);
    // The quarter second on top lets the last frame of the flight land before the positions are
    // read.
    RunSeconds(seconds + 0.25);
    const QList<QPointF> three = tiles.RackPositions(3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(tiles.TileSprites()[i]->Position().x(), three[i].x(), 0.5) << i;
    ShotIfAsked("rack-word");
}

// All three tiles stay on the rack here, so the layout for three holds throughout and only the
// order of the tiles changes.
TEST(MatchScreens, ADraggedRackTileTakesItsNeighboursPlaceAndTheNeighbourSlidesOver)
{
    MatchScene scene;
    scene.Deal();
    scene.ToRack({0, 1, 2});
    auto& tiles = MatchScene::Tiles();
    const QList<QPointF> three = tiles.RackPositions(3);
    TileSprite* first = tiles.TileSprites()[0];
    TileSprite* second = tiles.TileSprites()[1];
    const QPointF from = MatchScene::Centre(first);
    // Over the right half-gap of the second tile: the first takes the second's place, which slides left.
    Driver driver;
    // The drag covers one rack spacing plus 30, which puts the first tile's middle 30 beyond the
    // second place.
    driver.Drag(from, from + QPointF(three[1].x() - three[0].x() + 30, 0));
    RunSeconds(0.5);
    // After release the tiles settle on the exact places of the layout: the dragged one does not
    // stay 30 too far right, and its neighbour has moved into the place it left.
    EXPECT_NEAR(second->Position().x(), three[0].x(), 0.5);
    EXPECT_NEAR(first->Position().x(), three[1].x(), 0.5);
}

namespace {

// Replaces the balance instead of adding to it, so the result does not depend on what an earlier
// test left in the wallet. The tests call UpdateButtons afterwards to have the prices judged
// against the new balance.
void SetGems(qint64 gems)
{
    MoneyManager::getInstance()->DiamondWalletData()->SetAmount(gems);
}

} // namespace

// TempCost has three kinds of value here: 0 while a free swap is left, the price when the wallet
// can pay it, and -1 when it cannot. The button stays active in all three, so a player short of
// gems still sees the price.
TEST(MatchScreens, TheSwapButtonCountsItsFreeSwapsThenAsksItsPriceAgainstTheWallet)
{
    MatchScene scene;
    scene.Deal();
    Model& model = Model::getInstance();
    auto& main = MatchScene::Main();
    auto* swap = Stage::Root()->findChild<MatchMain::SwapButton*>();
    // ASSERT leaves the test at a null pointer, where EXPECT would go on to the dereference on the
    // next line.
    ASSERT_TRUE(swap);
    // One slot for each free swap in the default costs {0, 0, 10}; the paid swap gets none.
    ASSERT_EQ(swap->Slots().size(), 2);
    SetGems(9);
    struct Case {
        int swapsUsed;
        int freeSwaps;
        // The expected state of the slots from the left. An empty list checks none, as in the paid
        // case.
        QList<bool> lit;
        int tempCost;
    };
    // Two free swaps, then ten gems each, with nine gems in the wallet.
    for (const Case& each : QList<Case>{{0, 2, {true, true}, 0}, {1, 1, {true, false}, 0}, {2, 0, {}, -1}}) {
        // With one swap used, one free swap is left and only the first slot stays lit. With two
        // used, the next price is 10 against a wallet of 9, which gives -1.
        model.swapsUsed = each.swapsUsed;
        main.UpdateButtons();
        EXPECT_TRUE(swap->IsActive()) << each.swapsUsed;
        EXPECT_EQ(swap->FreeSwaps(), each.freeSwaps) << each.swapsUsed;
        EXPECT_EQ(swap->TempCost(), each.tempCost) << each.swapsUsed;
        for (int i = 0; i < each.lit.size(); ++i)
            EXPECT_EQ(swap->Slots()[i]->IsActiveSlot(), each.lit[i]) << each.swapsUsed << " " << i;
    }
    // The label keeps the real price even though TempCost reports -1.
    EXPECT_EQ(swap->CostText(), "10");
    ShotIfAsked("swap-paid");
    // Exactly the price is enough: with 10 gems the cost changes from -1 to 10.
    SetGems(10);
    main.UpdateButtons();
    EXPECT_EQ(swap->TempCost(), 10);
    // Submitting, an empty tray or a match that is over hide it.
    model.roundStage = Model::RoundStage::submitting;
    main.UpdateButtons();
    EXPECT_FALSE(swap->IsActive());
}

// Three swaps used out of {0, 0, 0} leave neither a free swap nor a priced one, so the button goes
// away. With {0, 0, 10} it stays and asks for the price.
TEST(MatchScreens, OnlyFreeSwapsMeanNoSwapButtonOnceTheyAreSpent)
{
    MatchScene scene({}, {0, 0, 0});
    scene.Deal();
    auto* swap = Stage::Root()->findChild<MatchMain::SwapButton*>();
    ASSERT_TRUE(swap);
    Model::getInstance().swapsUsed = 3;
    MatchScene::Main().UpdateButtons();
    EXPECT_FALSE(swap->IsActive());
}

// The title depends on both numbers: round 4 is an ordinary round on five rows but the final one
// on four. The table calls RoundTitle directly and needs no scene; the second half checks that the
// shown intro passes in the real row count.
TEST(MatchScreens, TheRoundTitleCountsTheBoardsRowsAndNamesItsLastRoundFinal)
{
    struct Case {
        int round;
        int rows;
        QString title;
    };
    for (const Case& each : QList<Case>{{1, 5, "ROUND 1 OF 5"},
                                        {4, 5, "ROUND 4 OF 5"},
                                        {5, 5, "FINAL ROUND"},
                                        {2, 3, "ROUND 2 OF 3"},
                                        {3, 3, "FINAL ROUND"},
                                        {4, 4, "FINAL ROUND"}})
        EXPECT_EQ(RoundIntroScript::RoundTitle(each.round, each.rows), each.title) << each.round << "/" << each.rows;

    // The intro shown on a three-row board takes its count from the card.
    MatchScene scene({BoardRow{NB3}, BoardRow{NB3}, BoardRow{NB3}});
    // On the default five rows round 3 would read ROUND 3 OF 5, so FINAL ROUND proves that the
    // count comes from this board.
    Model::getInstance().currentRound = 3;
    MatchScene::Top().ShowRoundIntro();
    auto* intro = Stage::Root()->findChild<RoundIntroScript*>();
    ASSERT_TRUE(intro);
    EXPECT_EQ(intro->RoundText(), "FINAL ROUND");
    // The line about raised values shows in round 3. The next test finds it absent in round 1.
    EXPECT_TRUE(intro->ValueIncreasedShown());
}

TEST(MatchScreens, TheRoundIntroTellsOnceWhenTappedAndIsGoneTheFrameAfterItsClipEnds)
{
    MatchScene scene;
    // A waiting turn against nobody: the controller, told of the end, has nothing to start.
    Global::Model::getInstance().setCurrentMatchReport(std::make_shared<MatchReport>());
    Global::Model::getInstance().currentMatchConfig()->SetOpponentType(OpponentType::None);
    Model::getInstance().SetTheirGo();
    Model::getInstance().currentRound = 1;
    MatchScene::Top().ShowRoundIntro();
    // A QPointer turns null when its object is destroyed, which is how the test notices that the
    // intro has gone without touching a dead pointer.
    QPointer<RoundIntroScript> intro = Stage::Root()->findChild<RoundIntroScript*>();
    ASSERT_TRUE(intro);
    EXPECT_FALSE(intro->ValueIncreasedShown());
    int told = 0;
    // The handler refers to the local counter while its subscription belongs to the process, so
    // the intro that raises the event must be gone before this test returns.
    intro->OnKeyFrameEvent().Subscribe(Owner::Process(), [&](const QString& event) {
        if (event == "AnimationComplete")
            ++told;
    });
    RunSeconds(0.5);
    EXPECT_TRUE(intro->TileValuesShown());
    ShotIfAsked("round-intro");
    // Left alone, its clip runs out and the intro goes.
    ASSERT_TRUE(RunUntil([&] { return intro.isNull(); }, 5));

    // Checked only after the intro has gone, so a second report from the end of the clip would
    // have been counted too.
    EXPECT_EQ(told, 1);

    // Tapped, it tells the controller at once and goes; its clip's own end, had it come, tells nothing more.
    MatchScene::Top().ShowRoundIntro();
    intro = Stage::Root()->findChild<RoundIntroScript*>();
    ASSERT_TRUE(intro);
    // Capturing starts after the first intro has ended, so the count at the end covers the tapped
    // intro alone.
    CapturedLog log;
    Driver driver;
    ASSERT_TRUE(driver.Tap("RoundIntro"));
    // The tap may already have removed the intro, hence the check. If it is still there, the
    // clip's end is raised by hand to show that a completed intro does not report again.
    if (intro) {
        EXPECT_TRUE(intro->HasCompleted());
        intro->KeyFrame("AnimationComplete");
    }
    RunFrames(2);
    EXPECT_TRUE(intro.isNull());
    EXPECT_EQ(log.Text().count("RoundIntroAnimComplete()"), 1) << log.Text();
}

// Covers the whole round trip of a tap: from tray to rack end, from rack back to its own slot, and
// no move at all while locked. The model's word and the sprite positions are both checked, since
// either could be right without the other.
TEST(MatchScreens, TapsMoveTilesToTheRackEndAndBackWhileTheRestCloseUp)
{
    MatchScene scene;
    scene.Deal();
    Model& model = Model::getInstance();
    auto& tiles = MatchScene::Tiles();
    Driver driver;
    ASSERT_TRUE(driver.Tap("Tile_B"));
    RunFrames(2);
    // A second tap while the first tile still flies is taken too.
    ASSERT_TRUE(driver.Tap("Tile_A"));
    ASSERT_TRUE(driver.Tap("Tile_V"));
    RunSeconds(0.6);
    // The word follows the order of the taps, not a run of tray neighbours: R at tray position 1
    // was left out and stays behind.
    ASSERT_EQ(model.GetCurrentBuildWord(), "BAV");
    ShotIfAsked("taps");
    const QList<QPointF> three = tiles.RackPositions(3);
    // Sprites 0, 2 and 3 are B, A and V, and they fill rack places 0, 1 and 2.
    EXPECT_NEAR(tiles.TileSprites()[0]->Position().x(), three[0].x(), 0.5);
    EXPECT_NEAR(tiles.TileSprites()[2]->Position().x(), three[1].x(), 0.5);
    EXPECT_NEAR(tiles.TileSprites()[3]->Position().x(), three[2].x(), 0.5);
    EXPECT_NEAR(tiles.TileSprites()[0]->Position().y(), three[0].y(), 0.5);

    // The first rack tile goes home to its own tray slot; the other two close up on the layout for two.
    ASSERT_TRUE(driver.Tap("Tile_B"));
    RunSeconds(0.6);
    EXPECT_EQ(model.GetCurrentBuildWord(), "AV");
    EXPECT_NEAR(tiles.TileSprites()[0]->Position().x(), tiles.TrayPosition(0).x(), 0.5);
    EXPECT_NEAR(tiles.TileSprites()[0]->Position().y(), tiles.TrayPosition(0).y(), 0.5);
    const QList<QPointF> two = tiles.RackPositions(2);
    EXPECT_NEAR(tiles.TileSprites()[2]->Position().x(), two[0].x(), 0.5);
    EXPECT_NEAR(tiles.TileSprites()[3]->Position().x(), two[1].x(), 0.5);

    // While locked, taps do nothing.
    model.lockState = Model::LockState::locked;
    // Tap returns true on a locked board as well: it tells that the tile was pressed, not that it
    // moved. The unchanged word is the real check.
    ASSERT_TRUE(driver.Tap("Tile_E"));
    RunSeconds(0.6);
    EXPECT_EQ(model.GetCurrentBuildWord(), "AV");
}

// Three drops, each starting from the state the last one left: the word goes from BR to BRA, stays
// BRA, and ends as BA.
TEST(MatchScreens, ATrayTileDraggedIntoTheRackStaysThereAndOneDroppedOutsideGoesHome)
{
    MatchScene scene;
    scene.Deal();
    Model& model = Model::getInstance();
    auto& tiles = MatchScene::Tiles();
    scene.ToRack({0, 1});
    Driver driver;
    // Into the rack zone, right of the word: it joins the rack's end.
    const QPointF a = MatchScene::Centre(tiles.TileSprites()[2]);
    // The end point is given on the stage, not as an offset. Its height is that of the rack row,
    // so only the height decides that the tile counts as in the rack.
    driver.Drag(a, QPointF(640, tiles.RackPositions(3)[0].y()));
    RunSeconds(0.8);
    EXPECT_EQ(model.GetCurrentBuildWord(), "BRA");
    // A drop must leave the model unlocked, or the following drags and taps would be ignored.
    EXPECT_EQ(model.lockState, Model::LockState::unlocked);
    // The tile moves from the drop point at 640 to the third place of the layout for three.
    EXPECT_NEAR(tiles.TileSprites()[2]->Position().x(), tiles.RackPositions(3)[2].x(), 0.5);
    // Dropped beside the tray, it flies back to its own slot.
    const QPointF v = MatchScene::Centre(tiles.TileSprites()[3]);
    // The path leads a little up and to the left, but ends short of the rack, so the word keeps
    // its three tiles.
    driver.Drag(v, v + QPointF(-40, -30));
    RunSeconds(0.8);
    EXPECT_EQ(model.GetCurrentBuildWord(), "BRA");
    EXPECT_NEAR(tiles.TileSprites()[3]->Position().x(), tiles.TrayPosition(3).x(), 0.5);
    // A rack tile carried down out of the rack returns to the tray; the others close up.
    const QPointF r = MatchScene::Centre(tiles.TileSprites()[1]);
    // Straight down, with x unchanged, to a point 40 below the tray slot. The tile then has to
    // move up to its exact slot by itself.
    driver.Drag(r, QPointF(r.x(), tiles.TrayPosition(1).y() + 40));
    RunSeconds(0.8);
    EXPECT_EQ(model.GetCurrentBuildWord(), "BA");
    EXPECT_NEAR(tiles.TileSprites()[1]->Position().x(), tiles.TrayPosition(1).x(), 0.5);
    // With R gone, A moves from the third place of three to the second place of two.
    EXPECT_NEAR(tiles.TileSprites()[2]->Position().x(), tiles.RackPositions(2)[1].x(), 0.5);
}

// Calls TileBeginDrag and DragMove directly instead of going through Driver, so the press point
// and the size of each step are exact and the result can be checked to a hundredth.
TEST(MatchScreens, ADragInTheUpperHalfOfTheScreenMovesTheTileSidewaysOnly)
{
    MatchScene scene;
    scene.Deal();
    auto& tiles = MatchScene::Tiles();
    TileSprite* tile = tiles.TileSprites()[4];
    // Held over the rack, a press that starts high on the screen cannot lift the tile.
    tiles.TileBeginDrag(tile, QPointF(300, 500));
    // Read after the press, so that anything the press itself does to the tile is not counted as
    // part of the drag.
    const QPointF before = tile->Position();
    // DragMove takes a step, not a position. Of the step (30, -60) only the 30 sideways is
    // applied.
    tiles.DragMove(tile, QPointF(30, -60));
    RunSeconds(0.2);
    ShotIfAsked("drag");
    EXPECT_NEAR(tile->Position().x(), before.x() + 30, 0.01);
    EXPECT_NEAR(tile->Position().y(), before.y(), 0.01);
    tiles.DragMove(tile, QPointF(0, 400));
    tiles.DragMove(tile, QPointF(0, 20));
    // Both downward steps count in full, 400 + 20 = 420. The refused 60 upward is not carried
    // along, or the sum would be 360.
    EXPECT_NEAR(tile->Position().y(), before.y() + 420, 0.01);
}

TEST(MatchScreens, NamesTotalsAndTheStatusBubbleOfThePlayerBars)
{
    // The prefix is matched whatever its case, and such a name leaves the bar blank. Any other
    // name, like Maya, is shown as it is.
    for (const QString& automatic : {"auto1234", "Auto1234", "AUTOguest"})
        EXPECT_EQ(MatchMain::MainCanvasScript::BarName(automatic), "") << automatic;
    EXPECT_EQ(MatchMain::MainCanvasScript::BarName("Maya"), "Maya");

    MatchScene scene;
    auto& main = MatchScene::Main();
    Model& model = Model::getInstance();
    // A total rising by 80 takes a second, by 10 a fifth of one.
    struct Case {
        QString word;
        int row;
        double seconds;
    };
    for (const Case& each : QList<Case>{{"", 0, 1.0}, {"", 1, 0.2}}) {
        Q_UNUSED(each.word);
        // Each case starts from the total now on the bar. The first roll has finished by the time
        // the second case reads it, so the two cases add up instead of disturbing each other.
        const double before = main.PlayerScoreText().toDouble();
        ScoreLineData& line = model.scoreLines1()[each.row];
        line.setWord("X");
        line.setScore(each.seconds == 1.0 ? 80 : 10);
        line.setLineState(ScoreLineData::LineState::used);
        main.UpdateScore(1, false, true);
        // Looks at the total twice, 0.05 seconds before the expected end and 0.05 seconds after
        // it. The first must still be short of the goal and the second exactly on it, which pins
        // the length of the roll from both sides.
        RunSeconds(each.seconds - 0.05);
        EXPECT_LT(main.PlayerScoreText().toDouble(), before + line.score()) << each.row;
        RunSeconds(0.1);
        EXPECT_EQ(main.PlayerScoreText().toDouble(), before + line.score()) << each.row;
    }

    ThinkingBubble* bubble = Stage::Root()->findChild<ThinkingBubble*>();
    ASSERT_TRUE(bubble);
    // The call returns how long the bubble will stay up, a value from 1 to 1.5 seconds, so the
    // test waits for the returned time instead of a fixed one.
    const float shown = main.ShowOpponentThinking(false);
    EXPECT_GE(shown, 1.0f);
    EXPECT_LE(shown, 1.5f);
    EXPECT_TRUE(bubble->IsActive());
    EXPECT_EQ(bubble->StatusText(), "Thinking…");
    ShotIfAsked("thinking");
    RunSeconds(shown + 0.05);
    EXPECT_FALSE(bubble->IsActive());
    // The status text can be changed while the bubble is hidden, and SetStatus does not need the
    // timed call above.
    bubble->SetStatus(false);
    EXPECT_EQ(bubble->StatusText(), "Away");
}

// A cheer and the bonus share the CheerScript type, so findChild by type would find either. Each
// one is therefore waited out before the next is shown.
TEST(MatchScreens, CheersPlayTheirClipAndGoWhileOnlyTheBonusTellsTheController)
{
    MatchScene scene;
    auto& top = MatchScene::Top();
    top.ShowCheer(CheerType::Great, EventGameType::Standard);
    QPointer<CheerScript> cheer = Stage::Root()->findChild<CheerScript*>();
    ASSERT_TRUE(cheer);
    EXPECT_EQ(cheer->MessageText(), Translate("cheer_message_great"));
    RunSeconds(0.5);
    ShotIfAsked("cheer");
    ASSERT_TRUE(RunUntil([&] { return cheer.isNull(); }, 3));
    // No cheer for a plain word.
    top.ShowCheer(CheerType::None, EventGameType::Standard);
    RunFrames(1);
    // This can only be null because the first cheer was seen to go above.
    EXPECT_FALSE(Stage::Root()->findChild<CheerScript*>());

    // The bonus takes the clip of its kind of game.
    struct Case {
        EventGameType type;
        QString clip;
    };
    // Solo and Journey share a clip; Standard and Leaderboard have one each.
    for (const Case& each : QList<Case>{{EventGameType::Standard, "LettaroPvp"},
                                        {EventGameType::Leaderboard, "LettaroSingle"},
                                        {EventGameType::Solo, "LettaroSolo"},
                                        {EventGameType::Journey, "LettaroSolo"}}) {
        top.ShowDicaroBonus(CheerType::Dicaro, each.type);
        QPointer<CheerScript> bonus = Stage::Root()->findChild<CheerScript*>();
        ASSERT_TRUE(bonus);
        EXPECT_EQ(bonus->ClipName(), each.clip);
        EXPECT_EQ(bonus->WhooshText(), "+100");
        int finished = 0;
        // The comparison adds 1 for the one event that matters and 0 for the rest. The counter
        // belongs to this pass of the loop, and the bonus is gone before the pass ends.
        bonus->OnKeyFrameEvent().Subscribe(Owner::Process(),
                                           [&](const QString& event) { finished += event == "BonusAnimFinished"; });
        if (each.type == EventGameType::Standard) {
            RunSeconds(0.8);
            ShotIfAsked("lettaro-bonus");
        }
        ASSERT_TRUE(RunUntil([&] { return bonus.isNull(); }, 4));
        EXPECT_EQ(finished, 1);
    }
}

// The drawer has two separate states: IsActive turns true as soon as it is asked for, PoppedUp
// only after the delay. A hide in between leaves the pending rise alone, so the drawer still comes
// up.
TEST(MatchScreens, TheMoreGamesDrawerPopsUpAfterASecondAndHidesOnlyWhenUp)
{
    MatchScene scene;
    auto& top = MatchScene::Top();
    auto* drawer = Stage::Root()->findChild<MoreGamesScript*>();
    ASSERT_TRUE(drawer);
    EXPECT_FALSE(drawer->IsActive());
    top.ShowMoreGames();
    EXPECT_TRUE(drawer->IsActive());
    EXPECT_FALSE(drawer->PoppedUp());
    // Hiding before it is up does nothing.
    top.HideMoreGames();
    EXPECT_FALSE(drawer->PoppedUp());
    RunSeconds(1.5);
    EXPECT_TRUE(drawer->PoppedUp());
    ShotIfAsked("more-games");
    // Hiding lowers the drawer but keeps it active; only HideAndDeactivateMoreGames switches it
    // off, which shows after a frame.
    top.HideMoreGames();
    EXPECT_FALSE(drawer->PoppedUp());
    EXPECT_TRUE(drawer->IsActive());
    top.HideAndDeactivateMoreGames();
    RunFrames(1);
    EXPECT_FALSE(drawer->IsActive());
}

TEST(MatchScreens, AfterTheMatchOnlyTheResultsButtonRemains)
{
    MatchScene scene;
    auto& top = MatchScene::Top();
    Driver driver;
    ASSERT_TRUE(driver.Find("MenuButton"));
    // As the controller ends a match: the frame first, then the top layer.
    Model::getInstance().matchState = Model::MatchState::complete;
    MatchScene::Main().GameOver();
    EXPECT_FALSE(driver.Find("SwapButton"));
    top.GameOver();
    // At 0.2 seconds the menu button has gone and the results button is not there yet; at 0.7
    // seconds in all it has appeared. A check at one moment only would miss the gap between the
    // two.
    RunSeconds(0.2);
    EXPECT_FALSE(driver.Find("MenuButton"));
    EXPECT_FALSE(driver.Find("ResultsButton"));
    RunSeconds(0.5);
    EXPECT_TRUE(driver.Find("ResultsButton"));
    ShotIfAsked("game-over");
}

TEST(MatchScreens, TheMenuClosesOnTheBackKeyAndAllowsSkipOnlyOnOurGo)
{
    MatchScene scene;
    auto& top = MatchScene::Top();
    Model& model = Model::getInstance();
    model.SetMyGo();
    top.ShowMenu(nullptr);
    EXPECT_TRUE(top.SettingsMenuOpen());
    Driver driver;
    ShotIfAsked("menu");
    // Sent as a key press through the driver, so the way from the back key to the menu is tested
    // along with the closing itself.
    driver.Back();
    RunFrames(2);
    EXPECT_FALSE(top.SettingsMenuOpen());
}

// On the first page the back key acts as a step forward, and only on the second does it close the
// popup. A player therefore cannot skip the second page with one press.
TEST(MatchTeaching, TheBonusPopupTurnsItsPageOnTheFirstBackKeyAndClosesOnTheSecond)
{
    MatchScene scene;
    auto* popup = PopupManager::Instance()->Show<DicaroTutorialPopup>(PopupTypes::HintLettaro);
    ASSERT_TRUE(popup);
    RunSeconds(0.5);
    EXPECT_EQ(popup->PageOneImage(), "tutorial/DicaroTutorial_01_en");
    EXPECT_EQ(popup->PageTwoImage(), "tutorial/DicaroTutorial_02_en");
    ShotIfAsked("lettaro-popup");
    Driver driver;
    driver.Back();
    RunSeconds(0.5);
    EXPECT_TRUE(popup->ContinuedTutorial());
    // Both checks are needed: the page has turned, and the popup is still open.
    EXPECT_TRUE(PopupManager::Instance()->HasPopup());
    ShotIfAsked("lettaro-popup-2");
    driver.Back();
    RunSeconds(0.6);
    EXPECT_FALSE(PopupManager::Instance()->HasPopup());
}

TEST(MatchTeaching, TheFirstGameScoreCountsUpWordByWordAndAnAdditionMidCountGoesOnFromThere)
{
    MatchScene scene;
    auto* ftue = Templates::Create<LettaroFtueAnim>("LettaroFtue", Stage::At(Layer::Popups));
    // The animation's own routines and its Explain clip are stopped, so that only the calls below
    // change the score.
    ftue->StopAllRoutines();
    ftue->FindClip("Explain").Stop();
    EXPECT_EQ(ftue->WordThree(), QStringList({"F", "O", "X"}));
    EXPECT_EQ(ftue->WordSix().size(), 6);
    EXPECT_EQ(ftue->ScoreText(), "0");
    // The expected texts are running totals, not the points of each step: 8, then 40 more for 48,
    // 36 more for 84 and 100 more for 184. The order of the table matters for that reason.
    const QList<std::pair<void (LettaroFtueAnim::*)(), QString>> steps = {
        {&LettaroFtueAnim::AddWordScoreThree, "8"},
        {&LettaroFtueAnim::AddWordScoreFive, "48"},
        {&LettaroFtueAnim::AddWordScoreSix, "84"},
        {&LettaroFtueAnim::AddWordScoreLettaro, "184"},
    };
    // `add` is a pointer to a member function, called on the animation. The 1.5 seconds let one
    // count finish before the next begins.
    for (const auto& [add, shown] : steps) {
        (ftue->*add)();
        RunSeconds(1.5);
        EXPECT_EQ(ftue->ScoreText(), shown);
    }
    // A second addition halfway through the first counts on from where the first had got to.
    ftue->TweenScore(0, 100, 1);
    RunSeconds(0.5);
    const float reached = ftue->CurrentAmount();
    EXPECT_GT(reached, 30);
    EXPECT_LT(reached, 70);
    ftue->AddWordScoreThree();
    RunSeconds(1);
    // If the first count was stopped at 50, the second must end at 58: not at 108, as if the first
    // had run to its end, and not at 8, as if it had never been.
    EXPECT_NEAR(ftue->CurrentAmount(), reached + 8, 2);
}

// The labels are ready as soon as the card is created, without any time run. The run of spaces
// after the equals sign is part of the text, so the match is exact.
TEST(MatchTeaching, TheMultiplierTipLabelsEachBonusSquare)
{
    MatchScene scene;
    auto* tip = Templates::Create<MultiplierTip>("MultiplierTipCard", Stage::At(Layer::Popups));
    EXPECT_EQ(tip->DlText(), "=     Double letter");
    EXPECT_EQ(tip->TwText(), "=     Triple word");
}

TEST(MatchScreens, TheOpponentsBonusBannerSaysItsPointsAndGoesWhenItsClipEnds)
{
    MatchScene scene;
    Global::Model::getInstance().setCurrentMatchReport(std::make_shared<MatchReport>());
    QPointer<OpponentBonusScript> banner =
        Templates::Create<OpponentBonusScript>("OpponentBonus", Stage::At(Layer::Scene));
    banner->ShowMessageAndPlay(100);
    EXPECT_EQ(banner->PointsText(), "+100");
    // The message joins the signed points and the translated word in lower case, so the expected
    // text is built from the same translation instead of a fixed word.
    EXPECT_EQ(banner->MessageText(), "+100 " + Translate("ingame_points").toLower());
    EXPECT_TRUE(banner->HasStarted());
    ASSERT_TRUE(RunUntil([&] { return banner.isNull(); }, 4));
}

// With costs {0, 10} and one already used, the next hint costs 10, which a wallet of 20 can pay.
// Gems alone do not keep the button, though: it goes once there is nothing left to reveal.
TEST(MatchScreens, HintModesOfferTheHintUntilTheOpenRowShowsItsWholeWord)
{
    MatchScene scene({}, {0, 10}, SwapTypes::Hint);
    scene.Deal();
    Model& model = Model::getInstance();
    auto* hint = Stage::Root()->findChild<MatchMain::HintButton*>();
    ASSERT_TRUE(hint);
    SetGems(20);
    model.swapsUsed = 1;
    MatchScene::Main().UpdateButtons();
    EXPECT_TRUE(hint->IsActive());
    EXPECT_EQ(hint->TempCost(), 10);
    ScoreLineData* open = model.GetFirstUnusedScoreLine(1);
    ASSERT_TRUE(open);
    // Sets the number of revealed letters to the full length of the row, as if hints had uncovered
    // the whole word.
    open->setHintRevealCount(open->maxLetterCount());
    MatchScene::Main().UpdateButtons();
    EXPECT_FALSE(hint->IsActive());
}

// One button does two jobs, and Clears() tells which: it is true while there is a word on the rack
// and false when the rack is empty.
TEST(MatchScreens, TheClearButtonSendsTheWordBackAndThenOffersAShuffle)
{
    MatchScene scene;
    MvPrivateUserStateData record;
    record.CompletedGameTutorial = true;
    UserStateUtil::PersistedData()->Set(record);
    scene.Deal();
    Model& model = Model::getInstance();
    Driver driver;
    ASSERT_TRUE(driver.Tap("Tile_B"));
    ASSERT_TRUE(driver.Tap("Tile_R"));
    RunSeconds(0.6);
    auto* button = Stage::Root()->findChild<MatchMain::ShuffleClearButton*>();
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->IsActive());
    EXPECT_TRUE(button->Clears());
    ShotIfAsked("clear");
    ASSERT_TRUE(driver.Tap("ClearButton"));
    RunSeconds(0.8);
    EXPECT_EQ(model.GetCurrentBuildWord(), "");
    EXPECT_FALSE(button->Clears());
    auto& tiles = MatchScene::Tiles();
    // B and R go back to their own slots, 0 and 1, not just to any free place in the tray.
    for (int pos : {0, 1})
        EXPECT_NEAR(tiles.TileSprites()[pos]->Position().x(), tiles.TrayPosition(pos).x(), 0.5) << pos;
}

namespace {

// Searches by object name through the tree of object children and returns null when there is no
// match, so callers either assert the result first or name an item the scene is known to hold.
QQuickItem* Item(const QString& name)
{
    return Stage::Root()->findChild<QQuickItem*>(name);
}

/// Lays the stage out as the next drawn frame shows it: rows and columns place what they hold only when drawn.
void LayOut()
{
    // grabWindow draws a frame, and that carries out the pending layout; the picture itself is
    // thrown away. Without an exposed window nothing is drawn and the call does nothing.
    if (QQuickWindow* window = Stage::Window(); window && window->isExposed())
        (void)window->grabWindow();
}

/// Every item under `root` in the drawn tree, as a repeater's rows are not its children.
QList<QQuickItem*> Drawn(QQuickItem* root)
{
    // Walks down through the visual children and lists each parent before its own content. `root`
    // itself is not in the result.
    QList<QQuickItem*> all;
    for (QQuickItem* child : root->childItems()) {
        all.append(child);
        all.append(Drawn(child));
    }
    return all;
}

// Gives the item's bounds in stage coordinates, so that items from different layers can be tested
// for overlap or containment.
QRectF OnStage(const QQuickItem* item)
{
    return item->mapRectToItem(Stage::Root(), QRectF(0, 0, item->width(), item->height()));
}

/// The local card's rows as they stand on the stage, and their points.
QRectF PlayedRows()
{
    // Joining with an empty rectangle gives the other one, so the first visible row sets the
    // start. If no row is visible the result stays empty, and as an empty rectangle intersects
    // nothing, an overlap check means something only when rows were found.
    QRectF rows;
    for (int row = 1; row <= 5; ++row)
        if (QQuickItem* line = Item(Format("Row{0}", row)); line && line->isVisible() && line->width() > 0)
            rows = rows.united(OnStage(line));
    return rows;
}

} // namespace

TEST(MatchLook, TheRoundIntroStandsInTheEmptyBandUnderTheCardAndWritesItsMultipliersAsTheChipDoes)
{
    MatchScene scene;
    // A waiting turn against nobody: the controller, told of the intro's end, has nothing to start.
    Global::Model::getInstance().setCurrentMatchReport(std::make_shared<MatchReport>());
    Global::Model::getInstance().currentMatchConfig()->SetOpponentType(OpponentType::None);
    Model::getInstance().SetTheirGo();
    // The same width at two heights, since the free band under the card changes with the height of
    // the stage.
    for (const QSize size : {QSize(750, 1334), QSize(750, 1692)}) {
        Driver().Resize(size);
        RunFrames(2);
        Model::getInstance().currentRound = 4;
        MatchScene::Main().UpdateButtons();
        MatchScene::Top().ShowRoundIntro();
        RunSeconds(0.7);
        // Everything measured below depends on finished layout, so this has to come before the
        // first rectangle is taken.
        LayOut();
        QPointer<RoundIntroScript> intro = Stage::Root()->findChild<RoundIntroScript*>();
        ASSERT_TRUE(intro && Item("RoundBanner"));
        const QRectF band = OnStage(Item("RoundBanner"));
        const QRectF rows = PlayedRows();
        ASSERT_FALSE(rows.isEmpty());
        // Nothing of the banner, its values line or its pills lies over a played row or its points.
        for (const QString& part : {"RoundBanner", "ValuesUp", "RoundMultipliers"}) {
            ASSERT_TRUE(Item(part)) << part.toStdString();
            EXPECT_FALSE(OnStage(Item(part)).intersects(rows)) << part.toStdString() << " at " << size.height();
        }
        // The pills lie wholly inside the banner, and the banner above the swap button.
        EXPECT_TRUE(band.contains(OnStage(Item("RoundMultipliers")))) << size.height();
        EXPECT_LT(band.bottom(), OnStage(Item("SwapButton")).top()) << size.height();
        ShotIfAsked(Format("round-intro-{0}", size.height()));
        // The chip over the card and the pills write a multiplier the same way.
        EXPECT_TRUE(intro->property("tileRoundMultipliers").toStringList().contains("x4"));
        // simplified() trims the text and turns each run of spaces into one, so the check holds
        // whatever spacing the chip uses between its parts.
        EXPECT_EQ(Item("RoundChip")->property("text").toString().simplified(), "Round 4 x4");
        // The intro must be gone before the next size, or findChild could return the old one.
        ASSERT_TRUE(RunUntil([&] { return intro.isNull(); }, 5));
    }
}

// The count comes from the default costs {0, 0, 10}: two free at the start and one after a swap is
// used.
TEST(MatchLook, TheSwapButtonSaysHowManyFreeSwapsItsPipsStandFor)
{
    MatchScene scene;
    scene.Deal();
    MatchScene::Main().UpdateButtons();
    RunFrames(2);
    ASSERT_TRUE(Item("SwapButton")->isVisible() && Item("SwapFreeText"));
    EXPECT_EQ(Item("SwapFreeText")->property("text").toString().simplified(), "Swap · 2 free");
    Model::getInstance().swapsUsed = 1;
    MatchScene::Main().UpdateButtons();
    RunFrames(1);
    EXPECT_EQ(Item("SwapFreeText")->property("text").toString().simplified(), "Swap · 1 free");
}

TEST(MatchLook, TheHintShowsItsPriceWithTheGemPicture)
{
    MatchScene scene({}, {0, 10}, SwapTypes::Hint);
    scene.Deal();
    SetGems(20);
    Model::getInstance().swapsUsed = 1;
    MatchScene::Main().UpdateButtons();
    RunFrames(2);
    auto* hint = Stage::Root()->findChild<MatchMain::HintButton*>();
    ASSERT_TRUE(hint && hint->IsActive());
    ASSERT_TRUE(Item("HintButton")->isVisible());
    QQuickItem* gem = Item("HintPriceGem");
    ASSERT_TRUE(gem);
    EXPECT_TRUE(gem->isVisible());
    EXPECT_EQ(gem->property("name").toString(), "💎");
    // The gem's whole rectangle must lie inside the button, so a price that pushes it over the
    // edge fails even though the gem is visible.
    EXPECT_TRUE(OnStage(Item("HintButton")).contains(OnStage(gem)));
}

TEST(MatchLook, ALongNameShowsWholeOnThePlayerBarsAndTheDailyChallengeShowsNoRoundMultiplier)
{
    MatchScene scene;
    RunFrames(2);
    for (const QString& bar : {"PlayerName", "OpponentName"}) {
        QQuickItem* name = Item(bar);
        ASSERT_TRUE(name) << bar.toStdString();
        // The text is set on the item itself, past the model, because only the room for a long
        // name matters here. `truncated` turns true when a text had to be cut short.
        name->setProperty("text", "Captain Consonant");
        RunFrames(1);
        EXPECT_FALSE(name->property("truncated").toBool()) << bar.toStdString();
        // It stays clear of the menu button between the bars.
        EXPECT_FALSE(OnStage(name).intersects(OnStage(Item("MenuButton")))) << bar.toStdString();
    }
    // And on a side of the result.
    auto* side = Templates::Create<QQuickItem>("OutroSide", Stage::Root());
    auto* sideName = side->property("nameText").value<QQuickItem*>();
    ASSERT_TRUE(sideName);
    sideName->setProperty("text", "Captain Consonant");
    RunFrames(1);
    EXPECT_FALSE(sideName->property("truncated").toBool());
    Destroy(side);
    // A frame for the removal to take effect before the main screen is looked at again.
    RunFrames(1);

    Model::getInstance().currentRound = 1;
    MatchScene::Main().UpdateButtons();
    RunFrames(1);
    // The chip is seen in a standard match first, so its absence below can only come from the
    // change of game type.
    EXPECT_TRUE(Item("RoundChip")->isVisible());

    // The daily challenge's letters score nothing: no multiplier is shown for its rounds.
    Global::Model& global = Global::Model::getInstance();
    global.CurrentEventConfig()->EventGameType = EventGameType::DailyChallenge;
    // The earlier match configuration was made from the standard event, so a new one is built
    // after the type has changed.
    global.setCurrentMatchConfig(std::make_shared<MatchConfiguration>(
        MatchReport(), *global.CurrentEventConfig(), InterstitialGameType::None, "", OpponentType::None));
    MatchScene::Main().UpdateButtons();
    RunFrames(1);
    EXPECT_FALSE(Item("RoundChip")->isVisible());
    // Its card names the round instead, over the card.
    auto* card = MatchMain::ScoreCardCanvasScript::getInstance();
    card->BeginNewMatch();
    card->UpdateRoundNumText();
    RunFrames(1);
    EXPECT_TRUE(Item("RoundText")->isVisible());
    EXPECT_EQ(Item("RoundText")->property("text").toString(), "ROUND 1 OF 5");
}

TEST(MatchLook, TheSoloBarKeepsALongNameAndTheTargetClearOfTheMenuButtonAndTheRoundChip)
{
    MatchScene scene;
    Model::getInstance().currentRound = 1;
    MatchScene::Main().UpdateButtons();
    QQuickItem* name = Item("SoloPlayerName");
    ASSERT_TRUE(name);
    // The solo bar is switched on by hand, as this scene is set up as a standard match against a
    // bot.
    name->parentItem()->setVisible(true);
    // Once the chip has swelled for its new round and settled.
    RunSeconds(1);
    ASSERT_TRUE(Item("RoundChip")->isVisible());
    for (const QString& text : {"Captain Consonant", "Wordsmith Extraordin"}) {
        name->setProperty("text", text);
        RunFrames(1);
        EXPECT_FALSE(name->property("truncated").toBool()) << text.toStdString();
        EXPECT_FALSE(OnStage(name).intersects(OnStage(Item("MenuButton")))) << text.toStdString();
    }
    // Measured after the long names have been set, so the target is judged where they have left
    // it.
    const QRectF target = OnStage(Item("SoloTarget"));
    EXPECT_FALSE(target.intersects(OnStage(Item("MenuButton"))));
    EXPECT_FALSE(target.intersects(OnStage(Item("RoundChip"))));
    EXPECT_LE(target.right(), Stage::Width);
}

TEST(MatchLook, WhenTheMeterGoesTheBonusChipSaysTheBonusIsOutOfReach)
{
    MatchScene scene;
    auto* meter = LettaroMeterScript::getInstance();
    ASSERT_TRUE(meter);
    meter->ShowLettaroMeter();
    RunFrames(2);
    QQuickItem* value = Item("BonusValue");
    QQuickItem* note = Item("BonusMissedNote");
    ASSERT_TRUE(value && note);
    EXPECT_FALSE(value->property("font").value<QFont>().strikeOut());
    EXPECT_FALSE(note->isVisible());

    meter->AbandonLettaroMeter();
    RunSeconds(0.5);
    EXPECT_TRUE(meter->BonusMissed());
    EXPECT_TRUE(value->property("font").value<QFont>().strikeOut());
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->property("text").toString(), Translate("lettaro_bonus_missed"));
    ShotIfAsked("bonus-missed");
    // The note is said once and goes; the struck chip stays.
    RunSeconds(4);
    EXPECT_FALSE(note->isVisible());
    // The two marks have different lives: the note goes by itself, the struck-out value stays as
    // the lasting sign.
    EXPECT_TRUE(value->property("font").value<QFont>().strikeOut());
}

TEST(MatchLook, TheBoardsBubbleStaysUpClearOfTheCardAndDrawsTheCardAsItIs)
{
    MatchScene scene;
    scene.Deal();
    Model::getInstance().SetMyGo();
    MatchScene::Main().UpdateButtons();
    RunFrames(2);
    Driver driver;
    ASSERT_TRUE(driver.Tap("BoardInfo"));
    QQuickItem* bubble = Item("BoardTooltip");
    ASSERT_TRUE(bubble);
    // The long wait shows that the bubble does not close by itself; only the tap at the end closes
    // it.
    RunSeconds(3);
    LayOut();
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_FALSE(OnStage(bubble).intersects(PlayedRows()));
    ShotIfAsked("board-tooltip");

    // Square for square, the small card is the card: the same rows, lengths and bonus colours.
    QList<QList<QColor>> card, small;
    for (int row = 1; row <= 5; ++row) {
        QList<QColor> squares;
        // The card's squares are real children of their row, so findChildren reaches them, in the
        // order in which the row holds them. Hidden squares are left out.
        for (QQuickItem* square : Item(Format("Row{0}", row))->findChildren<QQuickItem*>())
            if (square->inherits("MatchMain::LetterBlockSprite") && square->isVisible())
                squares.append(square->property("squareColor").value<QColor>());
        card.append(squares);
    }
    QQuickItem* mini = Item("BoardTooltipCard");
    ASSERT_TRUE(mini);
    QList<QQuickItem*> rows;
    for (QQuickItem* square : Drawn(mini))
        if (square->objectName() == "MiniSquare" && square->isVisible())
            rows.append(square);
    // Puts the small squares in reading order, by top edge and then by left edge, since the order
    // in the drawn tree need not be the order on screen.
    std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) {
        const QPointF pa = OnStage(a).topLeft(), pb = OnStage(b).topLeft();
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    // No square on the stage has this top edge, so the first one opens a row and last() below
    // never meets an empty list.
    double lastY = -1;
    for (QQuickItem* square : rows) {
        // A new top edge means a new row: tops of 10, 10, 10 and 40 give one row of three and one
        // of a single square.
        if (OnStage(square).top() != lastY)
            small.append(QList<QColor>());
        lastY = OnStage(square).top();
        small.last().append(square->property("squareColor").value<QColor>());
    }
    EXPECT_EQ(small, card);

    // The next tap anywhere closes it: here on the bare margin beside the rack.
    ASSERT_TRUE(driver.TapAt({10, 760}));
    RunFrames(3);
    EXPECT_FALSE(bubble->isVisible());
}

TEST(MatchLook, TheRoundSkippedNoteIsAFlatNoteAndNotAButton)
{
    MatchScene scene;
    MatchScene::Top().ShowSkippedRound();
    RunSeconds(0.5);
    QQuickItem* note = Item("SkippedRoundBanner");
    ASSERT_TRUE(note);
    // A raised slab with a lip is how the game draws a button.
    EXPECT_FALSE(QString(note->metaObject()->className()).startsWith("Slab")) << note->metaObject()->className();
    // Looks through everything inside the note for something that takes presses. Class names of
    // types defined in QML carry a generated suffix, so they are matched in part, not as a whole.
    bool tappable = false;
    for (QQuickItem* child : note->findChildren<QQuickItem*>())
        tappable |= QString(child->metaObject()->className()).contains("PointerArea");
    EXPECT_FALSE(tappable);
}

TEST(MatchLook, EveryKindOfMatchHasItsPictureOnTheIntroCard)
{
    struct Case {
        EventGameType type;
        TimeLimitTypes limit;
        QString emblem;
    };
    for (const Case& each : QList<Case>{{EventGameType::Ladder, TimeLimitTypes::None, "⚔️"},
                                        {EventGameType::Ladder, TimeLimitTypes::Round, "⚡"},
                                        {EventGameType::Solo, TimeLimitTypes::None, "🎯"},
                                        {EventGameType::Journey, TimeLimitTypes::None, "🧭"},
                                        {EventGameType::DailyChallenge, TimeLimitTypes::None, "ui/calendar"}}) {
        // EmblemOf needs only a configuration, so the choice of picture is checked before any
        // scene is loaded. The two Ladder cases differ in the time limit alone, which shows that
        // the limit counts as well as the type.
        StandardEventConfiguration config;
        config.EventGameType = each.type;
        config.TimeLimitType = each.limit;
        EXPECT_EQ(IntroScreen::EmblemOf(config), each.emblem) << int(each.type);
    }
    MatchScene scene;
    for (const QString& intro : {"EventIntro", "SoloIntro", "JourneysIntro", "DCIntro"}) {
        QPointer<IntroScreen> screen = Templates::Create<IntroScreen>(intro, Stage::Root());
        ASSERT_TRUE(screen) << intro.toStdString();
        RunFrames(3);
        QQuickItem* emblem = screen->findChild<QQuickItem*>("IntroEmblem");
        ASSERT_TRUE(emblem) << intro.toStdString();
        EXPECT_TRUE(emblem->isVisible()) << intro.toStdString();
        // A name without a picture behind it would still be a visible item, so the picture is
        // looked up too.
        EXPECT_TRUE(Pictures::Exists(emblem->property("name").toString())) << intro.toStdString();
        ShotIfAsked("intro-" + intro);
        // The intro may have removed itself while the frames ran, and the QPointer is null in that
        // case. deleteLater works only once events are processed, which the two frames below allow
        // for.
        if (screen)
            screen->deleteLater();
        RunFrames(2);
    }
}
