#include "backend/BackendServer.h"
#include "backend/Corvane.h"
#include "drive/Driver.h"
#include "economy/money/MoneyManager.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "game/modes/records/StandardEventConfiguration.h"
#include "game/rules/MatchModel.h"
#include "match/screens/buttons/SwapButton.h"
#include "match/screens/buttons/SwapSlot.h"
#include "match/screens/card/ScoreCardCanvasScript.h"
#include "match/screens/frame/MainCanvasScript.h"
#include "match/screens/frame/TopCanvasScript.h"
#include "match/screens/overlays/RoundIntroScript.h"
#include "match/screens/tiles/LayoutUtil.h"
#include "match/screens/tiles/TileCanvasScript.h"
#include "match/screens/tiles/TileSprite.h"
#include "playerstate/PlayerStateSetup.h"
#include "shell/model/Model.h"
#include "support/Testing.h"

namespace {

using MatchMain::Model;

const QList<TileType> NB3 = {TileType::NB, TileType::DL, TileType::NB};

/// The match scene on a board set up by hand, with no match behind it: enough to see and press its layers.
struct MatchScene {
    BackendServer server;

    explicit MatchScene(QList<BoardRow> rows = {}, QList<int> swapCost = {0, 0, 10}, const QString& letters = "BRAVEOD")
    {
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
        if (rows.isEmpty())
            rows = {BoardRow{{TileType::NB, TileType::NB, TileType::NB}},
                    BoardRow{{TileType::NB, TileType::NB, TileType::DL, TileType::NB}},
                    BoardRow{{TileType::NB, TileType::TL, TileType::NB, TileType::NB, TileType::NB}},
                    BoardRow{{TileType::NB, TileType::NB, TileType::NB, TileType::NB, TileType::NB, TileType::NB}},
                    BoardRow{{TileType::NB, TileType::NB, TileType::TL, TileType::NB, TileType::DL, TileType::NB,
                              TileType::TW}}};
        mode->BoardRows = rows;
        global.setCurrentEventConfig(mode);
        global.setCurrentMatchConfig(std::make_shared<MatchConfiguration>(
            MatchReport(), *mode, InterstitialGameType::None, "", OpponentType::Bot));
        Model& model = Model::getInstance();
        model.CreateScoreLines(rows);
        model.Setup({1, 2, 3, 4, 5}, 100, 0, 0);
        model.tiles().clear();
        for (int i = 0; i < letters.size(); ++i)
            model.tiles().append(TileData(i, letters.mid(i, 1), 3 + i % 4, "TileBack_Classic"));
        model.matchState = Model::MatchState::active;
        model.roundStage = Model::RoundStage::swapping;
        model.lockState = Model::LockState::unlocked;
        model.currentRound = 3;
        Stage::Open(QSize(750, 1334));
        Scenes::Load("MatchMain");
        RunFrames(3);
        Tiles().ConfigureTrayTiles();
        Tiles().ConfigureRackTiles();
        if (auto* card = MatchMain::ScoreCardCanvasScript::getInstance())
            card->BeginNewMatch();
        Main().BeginNewMatch(true);
    }

    static MatchMain::TileCanvasScript& Tiles() { return *MatchMain::TileCanvasScript::getInstance(); }
    static MatchMain::MainCanvasScript& Main() { return *MatchMain::MainCanvasScript::getInstance(); }
    static MatchMain::TopCanvasScript& Top() { return *MatchMain::TopCanvasScript::getInstance(); }

    /// Deals the whole hand and waits for it to land.
    void Deal()
    {
        QList<TileData*> all;
        for (TileData& tile : Model::getInstance().tiles())
            all.append(&tile);
        Tiles().AnimateTilesOn(all);
        RunSeconds(1);
    }

    /// Puts tiles on the rack in the model and on screen, as the controller's moves would.
    void ToRack(const QList<int>& trayPositions)
    {
        Model& model = Model::getInstance();
        for (int pos : trayPositions)
            model.ChangeTileLoc(*model.getTileAtTrayPos(pos), TileData::Location::rack);
        Tiles().ResetTiles();
    }

    static QPointF Centre(const TileSprite* sprite)
    {
        return sprite->mapToItem(Stage::Root(), QPointF(sprite->width() / 2, sprite->height() / 2));
    }
};

/// Saves a picture of the stage when LETTARO_SHOTS names a folder.
void ShotIfAsked(const QString& name)
{
    const QString folder = qEnvironmentVariable("LETTARO_SHOTS");
    if (!folder.isEmpty())
        Driver().Shot(folder + "/" + name + ".png");
}

} // namespace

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
    EXPECT_FALSE(layout.contains(0));
    for (const Case& each : cases) {
        QList<double> xs;
        for (QPointF point : layout.value(each.count)) {
            xs.append(point.x());
            EXPECT_EQ(point.y(), 50);
        }
        EXPECT_EQ(xs, each.xs) << each.count;
    }
}

TEST(MatchLayout, TakesTheDistanceOverTheSpeedAsTheDuration)
{
    EXPECT_FLOAT_EQ(MatchMain::LayoutUtil::GetDuration({0, 0}, {300, 400}, 1000), 0.5f);
    EXPECT_FLOAT_EQ(MatchMain::LayoutUtil::GetDuration({10, 10}, {10, 10}, 1000), 0);
}

TEST(MatchScreens, DealsTheHandOntoTheTrayAndFliesATileToTheRackEnd)
{
    MatchScene scene;
    scene.Deal();
    ShotIfAsked("deal");
    auto& tiles = MatchScene::Tiles();
    ASSERT_EQ(tiles.TileSprites().size(), 7);
    for (int pos = 0; pos < 7; ++pos) {
        ASSERT_TRUE(tiles.TileSprites()[pos]);
        EXPECT_EQ(tiles.TileSprites()[pos]->Letter(), QString("BRAVEOD").mid(pos, 1));
        EXPECT_NEAR(tiles.TileSprites()[pos]->Position().x(), tiles.TrayPosition(pos).x(), 0.5);
    }
    // Two tiles already lie on the rack; the third flies to the end of the layout for three.
    scene.ToRack({0, 1});
    Model& model = Model::getInstance();
    TileData* third = model.getTileAtTrayPos(2);
    const float seconds = tiles.AnimateToRack(third);
    EXPECT_GT(seconds, 0);
    model.ChangeTileLoc(*third, TileData::Location::rack);
    RunSeconds(seconds + 0.25);
    const QList<QPointF> three = tiles.RackPositions(3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(tiles.TileSprites()[i]->Position().x(), three[i].x(), 0.5) << i;
    ShotIfAsked("rack-word");
}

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
    driver.Drag(from, from + QPointF(three[1].x() - three[0].x() + 30, 0));
    RunSeconds(0.5);
    EXPECT_NEAR(second->Position().x(), three[0].x(), 0.5);
    EXPECT_NEAR(first->Position().x(), three[1].x(), 0.5);
}

namespace {

void SetGems(qint64 gems)
{
    MoneyManager::getInstance()->DiamondWalletData()->SetAmount(gems);
}

} // namespace

TEST(MatchScreens, TheSwapButtonCountsItsFreeSwapsThenAsksItsPriceAgainstTheWallet)
{
    MatchScene scene;
    scene.Deal();
    Model& model = Model::getInstance();
    auto& main = MatchScene::Main();
    auto* swap = Stage::Root()->findChild<MatchMain::SwapButton*>();
    ASSERT_TRUE(swap);
    ASSERT_EQ(swap->Slots().size(), 2);
    SetGems(9);
    struct Case {
        int swapsUsed;
        int freeSwaps;
        QList<bool> lit;
        int tempCost;
    };
    // Two free swaps, then ten gems each, with nine gems in the wallet.
    for (const Case& each : QList<Case>{{0, 2, {true, true}, 0}, {1, 1, {true, false}, 0}, {2, 0, {}, -1}}) {
        model.swapsUsed = each.swapsUsed;
        main.UpdateButtons();
        EXPECT_TRUE(swap->IsActive()) << each.swapsUsed;
        EXPECT_EQ(swap->FreeSwaps(), each.freeSwaps) << each.swapsUsed;
        EXPECT_EQ(swap->TempCost(), each.tempCost) << each.swapsUsed;
        for (int i = 0; i < each.lit.size(); ++i)
            EXPECT_EQ(swap->Slots()[i]->IsActiveSlot(), each.lit[i]) << each.swapsUsed << " " << i;
    }
    EXPECT_EQ(swap->CostText(), "10");
    ShotIfAsked("swap-paid");
    SetGems(10);
    main.UpdateButtons();
    EXPECT_EQ(swap->TempCost(), 10);
    // Submitting, an empty tray or a match that is over hide it.
    model.roundStage = Model::RoundStage::submitting;
    main.UpdateButtons();
    EXPECT_FALSE(swap->IsActive());
}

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
    Model::getInstance().currentRound = 3;
    MatchScene::Top().ShowRoundIntro();
    auto* intro = Stage::Root()->findChild<RoundIntroScript*>();
    ASSERT_TRUE(intro);
    EXPECT_EQ(intro->RoundText(), "FINAL ROUND");
    EXPECT_TRUE(intro->ValueIncreasedShown());
}

TEST(MatchScreens, TheRoundIntroTellsOnceWhenTappedAndIsGoneTheFrameAfterItsClipEnds)
{
    MatchScene scene;
    Model::getInstance().currentRound = 1;
    MatchScene::Top().ShowRoundIntro();
    QPointer<RoundIntroScript> intro = Stage::Root()->findChild<RoundIntroScript*>();
    ASSERT_TRUE(intro);
    EXPECT_FALSE(intro->ValueIncreasedShown());
    int told = 0;
    intro->OnKeyFrameEvent().Subscribe(Owner::Process(), [&](const QString& event) {
        if (event == "AnimationComplete")
            ++told;
    });
    RunSeconds(0.5);
    EXPECT_TRUE(intro->TileValuesShown());
    ShotIfAsked("round-intro");
    // Left alone, its clip runs out and the intro goes.
    ASSERT_TRUE(RunUntil([&] { return intro.isNull(); }, 5));

    MatchScene::Top().ShowRoundIntro();
    intro = Stage::Root()->findChild<RoundIntroScript*>();
    ASSERT_TRUE(intro);
    Driver driver;
    ASSERT_TRUE(driver.Tap("RoundIntro"));
    RunFrames(2);
    EXPECT_TRUE(intro.isNull());
    EXPECT_EQ(told, 1);
}
