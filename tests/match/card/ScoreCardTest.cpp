#include "backend/BackendServer.h"
#include "backend/Corvane.h"
#include "drive/Driver.h"
#include "economy/recurring/PvPChestController.h"
#include "economy/rewards/LootBox.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/scene/Items.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "game/dictionary/DictionaryManager.h"
#include "game/modes/assets/MorvaleEvent.h"
#include "game/modes/records/StandardEventConfiguration.h"
#include "game/rules/MatchModel.h"
#include "game/rules/TileUtil.h"
#include "match/screens/card/LettaroMeterScript.h"
#include "match/screens/card/PvPChestMeter.h"
#include "match/screens/card/ScoreCardCanvasScript.h"
#include "match/screens/card/ScoreLineSprite.h"
#include "match/screens/tiles/TileCanvasScript.h"
#include "match/screens/tiles/TileSprite.h"
#include "playerstate/PlayerStateSetup.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/model/Model.h"
#include "support/Testing.h"

#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQmlIncubator>

namespace {

using MatchMain::Model;
using MatchMain::PointsBlockSprite;
using MatchMain::ScoreCardCanvasScript;
using MatchMain::ScoreLineSprite;

/// A match set up by hand on one of the game's boards, with the score-card layer alone ("ScoreCardTest") or the
/// whole match scene ("MatchMain") around it, and no match report: the card is driven directly.
struct CardScene {
    BackendServer server;
    EventConfig mode;

    explicit CardScene(const QString& table = "properties/PvpEventTriplePlay", const QString& scene = "ScoreCardTest",
                       OpponentType opponent = OpponentType::Bot, TimeLimitTypes timer = TimeLimitTypes::None,
                       QSize size = QSize(750, 1334))
    {
        CorvaneModules modules = CorvaneModules::Default();
        PlayerStateSetup::AddModules(modules);
        PlayerStateSetup::ProvideServices();
        Corvane::SetModules(modules);
        Corvane::Instance();
        DictionaryManager::getInstance().InitializeDictionary(DictionaryCode::en);
        Require(RunUntil([] { return DictionaryManager::getInstance().dictionaryReady(); }), "No dictionary");
        Stage::Open(size);
        Open(table, scene, opponent, timer);
    }

    /// A new match on that board, in a newly loaded scene.
    void Open(const QString& table, const QString& scene = "ScoreCardTest", OpponentType opponent = OpponentType::Bot,
              TimeLimitTypes timer = TimeLimitTypes::None)
    {
        // The match scene's controller forgets the model as it goes, so the old scene goes first.
        Scenes::Load("CardBlank");
        RunFrames(2);
        Model::destroyInstance();
        Global::Model& global = Global::Model::getInstance();
        global.blastSettings.IsBlast = true;
        mode = MorvaleEvent::FromTable(table).EventConfig();
        if (timer != TimeLimitTypes::None) {
            mode->TimeLimitType = timer;
            mode->TimeInSeconds = 60;
        }
        global.setCurrentEventConfig(mode);
        MatchReport report;
        report.MasterSeed = 20270310;
        const auto config =
            std::make_shared<MatchConfiguration>(report, *mode, InterstitialGameType::None, "", opponent);
        global.setCurrentMatchConfig(config);
        Model& model = Model::getInstance();
        model.CreateScoreLines(config->BoardRows());
        model.Setup(config->RoundMultipliers(), config->DicaroBonus(), 60, 60);
        model.matchState = Model::MatchState::active;
        model.roundStage = Model::RoundStage::swapping;
        model.lockState = Model::LockState::unlocked;
        model.currentRound = 3;
        model.SetMyGo();
        Scenes::Load(scene);
        RunFrames(3);
        Card().BeginNewMatch();
    }

    static ScoreCardCanvasScript& Card() { return *ScoreCardCanvasScript::getInstance(); }
    static MatchMain::TileCanvasScript& Tiles() { return *MatchMain::TileCanvasScript::getInstance(); }

    /// Deals the hand and moves the first tiles of the tray to the rack, as the player's taps would.
    static void DealToRack(const QString& letters, int onRack)
    {
        Model& model = Model::getInstance();
        model.tiles().clear();
        for (int i = 0; i < letters.size(); ++i)
            model.tiles().append(TileData(i, letters.mid(i, 1), 3, "TileBack_Classic"));
        Tiles().ConfigureTrayTiles();
        Tiles().ConfigureRackTiles();
        QList<TileData*> all;
        for (TileData& tile : model.tiles())
            all.append(&tile);
        Tiles().AnimateTilesOn(all);
        RunSeconds(1);
        for (int pos = 0; pos < onRack; ++pos)
            model.ChangeTileLoc(*model.getTileAtTrayPos(pos), TileData::Location::rack);
        Tiles().ResetTiles();
        RunSeconds(1);
    }

    /// Plays the word into a row in the model, as the controller does before the flight.
    static ScoreLineData& Play(int playerNum, int row, const QString& word)
    {
        Model& model = Model::getInstance();
        ScoreLineData& line = (playerNum == 1 ? model.scoreLines1() : model.scoreLines2())[row];
        line.SetNewWord(word, TileUtil::GetPointsValueWithBonuses(word, line.bonuses(), 3), 3);
        line.setLineState(ScoreLineData::LineState::used);
        return line;
    }

    static QPointF ScreenCentre(const QQuickItem* item)
    {
        return item->mapToItem(Stage::Root(), QPointF(item->width() / 2, item->height() / 2));
    }
    static ScoreLineSprite& Row(int playerNum, int row) { return *Card().scoreLineSprites(playerNum).at(row); }

    /// Previews the word on every free row of the local card that it fits, as the rack would.
    static void Preview(const QString& word)
    {
        Model& model = Model::getInstance();
        for (ScoreLineData& line : model.scoreLines1()) {
            if (line.lineState() == ScoreLineData::LineState::used)
                continue;
            if (word.size() <= line.maxLetterCount()) {
                line.SetNewWord(word, TileUtil::GetPointsValueWithBonuses(word, line.bonuses(), 3), 3);
                line.setLineState(ScoreLineData::LineState::preview);
            } else {
                line.Clear();
            }
        }
        Card().UpdateScoreLines();
    }
};

/// Saves a picture of the stage when LETTARO_SHOTS names a folder.
void ShotIfAsked(const QString& name)
{
    const QString folder = qEnvironmentVariable("LETTARO_SHOTS");
    if (!folder.isEmpty())
        Driver().Shot(folder + "/" + name + ".png");
}

QString Squares(const ScoreLineSprite& row)
{
    QString text;
    for (int i = 0; i < 7; ++i) {
        const auto* square = row.GetLetterBlockSprite(i);
        if (square->isVisible())
            text += (square->LabelShown().isEmpty() ? QString("__") : square->LabelShown()) + " ";
    }
    return text.trimmed();
}

} // namespace

TEST(ScoreCard, EachBoardShowsItsRowsAndBonusSquaresOnBothCards)
{
    const QStringList boards = {"properties/StandardPvpEvent", "properties/PvpEventBonusBonanza",
                                "properties/PvpEventFoursomeShort", "properties/PvpEventSuperHighFives",
                                "properties/PvpEventTriplePlay"};
    CardScene scene(boards[0]);
    for (const QString& board : boards) {
        scene.Open(board);
        const QList<BoardRow> rows = Global::Model::getInstance().currentMatchConfig()->BoardRows();
        ASSERT_EQ(CardScene::Card().scoreLineSprites(1).size(), rows.size()) << board;
        ASSERT_EQ(CardScene::Card().scoreLineSprites(2).size(), rows.size()) << board;
        for (int r = 0; r < rows.size(); ++r) {
            QString expected;
            for (TileType square : rows[r].TileTypes)
                expected += (square == TileType::NB ? QString("__") : EnumName(square)) + " ";
            EXPECT_EQ(Squares(CardScene::Row(1, r)), expected.trimmed()) << board << " row " << r;
            EXPECT_EQ(Squares(CardScene::Row(2, r)), expected.trimmed()) << board << " row " << r;
        }
        // The tutorials point at the points blocks of the six- and seven-square rows.
        for (const auto& [squares, tag] :
             QList<std::pair<int, QString>>{{6, "areaScoreboardScoreSix"}, {7, "areaScoreboardScoreSeven"}}) {
            QQuickItem* expected = nullptr;
            for (int r = 0; r < rows.size(); ++r)
                if (rows[r].Length() == squares && !expected)
                    expected = CardScene::Row(1, r).pointsBlock();
            if (expected)
                EXPECT_EQ(FindWithTag(tag), expected) << board << " " << tag;
        }
        // The rows a board does not use are hidden on both cards.
        for (const char* name : {"Row", "OpponentRow"})
            for (int r = rows.size(); r < 5; ++r)
                EXPECT_FALSE(FindNamed(Stage::Root(), QString("%1%2").arg(name).arg(r + 1))->isVisible()) << board;
        ShotIfAsked("card-board-" + board.section('/', -1));
    }
}

TEST(ScoreCard, AWordPreviewsInEveryRowItFitsWithItsLettersAndTheScoreItWouldMake)
{
    struct Case {
        QString table;
        bool daily;
    };
    const QList<Case> cases = {{"properties/StandardPvpEvent", false}, {"properties/DailyChallengeEvent", true}};
    CardScene scene(cases[0].table, "MatchMain");
    for (const Case& each : cases) {
        scene.Open(each.table, "MatchMain", each.daily ? OpponentType::None : OpponentType::Bot);
        CardScene::Card().UpdateDiamondsText(120);
        CardScene::Preview("BRAVE");
        RunFrames(2);
        const QList<ScoreLineData>& lines = Model::getInstance().scoreLines1();
        QSet<QString> scores;
        for (int r = 0; r < lines.size(); ++r) {
            const ScoreLineSprite& row = CardScene::Row(1, r);
            const bool fits = lines[r].maxLetterCount() >= 5;
            EXPECT_EQ(row.pointsBlock()->IsButtonShown(), fits) << r;
            if (!fits) {
                EXPECT_EQ(row.GetLetterBlockSprite(0)->LetterShown(), "") << r;
                continue;
            }
            QString letters;
            for (int i = 0; i < 5; ++i) {
                letters += row.GetLetterBlockSprite(i)->LetterShown();
                const int value = DictionaryManager::getInstance().GetLetterValue(QString("BRAVE").mid(i, 1), 3);
                EXPECT_EQ(row.GetLetterBlockSprite(i)->ValueShown(), each.daily ? "" : QString::number(value));
                // A square that holds a letter shows no bonus label.
                EXPECT_EQ(row.GetLetterBlockSprite(i)->LabelShown(), "");
            }
            EXPECT_EQ(letters, "BRAVE");
            const QString button = row.pointsBlock()->ButtonTextShown();
            EXPECT_EQ(button, each.daily ? QString("✓") : QString::number(lines[r].score())) << r;
            scores.insert(button);
        }
        if (!each.daily)
            EXPECT_GT(scores.size(), 1) << "the bonus squares of the rows give the word different scores";
        EXPECT_EQ(CardScene::Card().DiamondsTextShown(), "120");
        ShotIfAsked(each.daily ? "card-preview-daily" : "card-preview");
    }
}

TEST(ScoreCard, OurTilesFlyFromTheRackOntoTheirSquaresAndTheScoreLandsAfterThem)
{
    CardScene scene("properties/StandardPvpEvent", "MatchMain");
    CardScene::DealToRack("BRAVEOD", 5);
    Model::getInstance().currentRound = 1;
    ScoreCardCanvasScript& card = CardScene::Card();
    ScoreLineData& line = CardScene::Play(1, 2, "BRAVE");
    const QList<QPointer<TileSprite>> sprites = CardScene::Tiles().RemoveRackTileSprites();
    ASSERT_EQ(sprites.size(), 5);
    const float settled = card.AnimateOurTilesToScoreCard(sprites, &line);
    EXPECT_NEAR(settled, 5 * 0.065 + 0.38 + 2.5, 1e-4) << "the third row's stagger and flight, and the reveal";
    for (const auto& sprite : sprites)
        EXPECT_EQ(sprite->z(), 200) << "tiles fly in front of the card";

    RunSeconds(0.35);
    ShotIfAsked("card-flight");
    RunSeconds(0.45);
    const ScoreLineSprite& row = CardScene::Row(1, 2);
    ShotIfAsked("card-score-pop");
    for (int k = 0; k < 5; ++k) {
        const auto* square = row.GetLetterBlockSprite(k);
        const QPointF tile = CardScene::ScreenCentre(sprites[k]);
        const QPointF target = CardScene::ScreenCentre(square);
        EXPECT_NEAR(tile.x(), target.x(), 1.5) << k;
        EXPECT_NEAR(tile.y(), target.y(), 2.5) << k;
        const double tileWidth = sprites[k]->mapRectToItem(Stage::Root(), QRectF(0, 0, sprites[k]->width(), 0)).width();
        EXPECT_NEAR(tileWidth, 0.86 * square->width(), 1) << k;
        EXPECT_FALSE(square->isVisible()) << "a landed tile hides its square";
    }
    RunSeconds(1);
    EXPECT_EQ(row.pointsBlock()->ScoreShown(), QString::number(line.score()));
    EXPECT_FALSE(row.pointsBlock()->IsButtonShown());
    ShotIfAsked("card-scored");
    // The bonus can still be reached, so the tiles stay in front with their landing effects for 6 s.
    ASSERT_TRUE(Model::getInstance().CanAchieveBonus(1));
    RunSeconds(3);
    EXPECT_EQ(sprites[0]->z(), 200);
    RunSeconds(3);
    EXPECT_EQ(sprites[0]->z(), 40);
}

TEST(ScoreCard, TheOpponentsTilesStartStackedAtTheAvatarAndLandOnTheirCard)
{
    CardScene scene("properties/StandardPvpEvent", "MatchMain");
    ScoreCardCanvasScript& card = CardScene::Card();
    CardScene::Play(1, 1, "BEAR");
    ScoreLineData& line = CardScene::Play(2, 3, "SMILES");
    QList<TileData> letters;
    for (int k = 0; k < 6; ++k) {
        letters.append(TileData(k, QString("SMILES").mid(k, 1), 1, "TileBack_Classic"));
        letters.last().setRackPos(k);
    }
    QList<TileData*> tiles;
    for (TileData& tile : letters)
        tiles.append(&tile);
    const QList<QPointer<TileSprite>> sprites = CardScene::Tiles().QuickCreateTileSprites(tiles, 2);
    card.SetView(false, true);
    RunSeconds(0.7);
    EXPECT_FALSE(card.isLeft());
    card.AnimateOpponentTilesToScoreCard(sprites, &line);
    for (int k = 0; k < sprites.size(); ++k)
        EXPECT_EQ(sprites[k]->z(), 200 - 10 * k) << "stacked, the first letter in front";
    RunSeconds(0.3);
    ShotIfAsked("card-opponent-flight");
    RunSeconds(1.5);
    const ScoreLineSprite& row = CardScene::Row(2, 3);
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(CardScene::ScreenCentre(sprites[k]).x(), CardScene::ScreenCentre(row.GetLetterBlockSprite(k)).x(),
                    1.5)
            << k;
    ShotIfAsked("card-opponent");
    // The opponent's word does not keep the tiles in front for long.
    RunSeconds(1);
    EXPECT_EQ(sprites[0]->z(), 40);
    // Their all-rows bonus shows its banner over the card.
    card.ShowOpponentLettaroBonus();
    RunSeconds(0.5);
    ShotIfAsked("card-opponent-bonus");
}

TEST(ScoreCard, ASwipeTurnsToTheOtherCardOnlyWhenThePlayerMayLook)
{
    struct Case {
        const char* name;
        Model::RoundStage stage;
        bool waiting;
        bool complete;
        OpponentType opponent;
        bool turns;
    };
    const QList<Case> cases = {
        {"choosing a word", Model::RoundStage::swapping, false, false, OpponentType::Bot, true},
        {"while dealing", Model::RoundStage::dealing, false, false, OpponentType::Bot, false},
        {"while a word is played", Model::RoundStage::submitting, false, false, OpponentType::Bot, false},
        {"waiting for the opponent", Model::RoundStage::dealing, true, false, OpponentType::Human, true},
        {"after the match", Model::RoundStage::submitting, false, true, OpponentType::Bot, true},
        {"with no opponent", Model::RoundStage::swapping, false, false, OpponentType::None, false},
    };
    CardScene scene;
    Driver driver;
    for (const Case& each : cases) {
        // The whole match scene, so that a word played by mistake would reach the controller.
        scene.Open("properties/StandardPvpEvent", "MatchMain", each.opponent);
        Model& model = Model::getInstance();
        model.roundStage = each.stage;
        model.lockState = Model::LockState::unlocked;
        model.amWaitingForOpponent = each.waiting;
        if (each.complete)
            model.matchState = Model::MatchState::complete;
        ScoreCardCanvasScript& card = CardScene::Card();
        // A swipe that starts on a preview's button turns the card and plays no word.
        CardScene::Preview("FOX");
        PointsBlockSprite* button = CardScene::Row(1, 0).pointsBlock();
        const QPointF start = CardScene::ScreenCentre(button);
        driver.Drag(start, start - QPointF(300, 0));
        RunSeconds(0.5);
        EXPECT_EQ(card.isLeft(), !each.turns) << each.name;
        EXPECT_FALSE(card.dragging()) << each.name;
        EXPECT_FALSE(button->IsDown()) << each.name;
        EXPECT_EQ(model.scoreLines1()[0].lineState(), ScoreLineData::LineState::preview) << each.name;
        if (!each.turns)
            continue;
        if (std::string(each.name) == "waiting for the opponent")
            ShotIfAsked("card-swiped-to-opponent");
        // A swipe the other way, anywhere on the card, turns back.
        driver.Drag(QPointF(150, 500), QPointF(600, 500));
        RunSeconds(0.5);
        EXPECT_TRUE(card.isLeft()) << each.name;
    }
}

TEST(ScoreCard, TheRoundTimerCountsDownFlashesInItsLastFifthAndStopsFlashingForANewRound)
{
    CardScene scene("properties/StandardPvpEvent", "ScoreCardTest", OpponentType::Bot, TimeLimitTypes::Round);
    ScoreCardCanvasScript& card = CardScene::Card();
    Model& model = Model::getInstance();
    auto* text = FindNamed(Stage::Root(), "TimerText");
    ASSERT_TRUE(text);
    const auto flashing = [&] { return card.FindClip("TimerFlash").IsPlaying(); };

    model.timeLeft = 65.5f;
    model.totalTime = 80;
    card.UpdateTimer(0.5f);
    EXPECT_EQ(text->property("text").toString(), "1:05");
    EXPECT_FALSE(flashing());

    model.totalTime = model.timeLeft = 60;
    RunSeconds(47.9);
    EXPECT_FALSE(flashing()) << "12.1 s left";
    RunSeconds(0.2);
    EXPECT_TRUE(flashing()) << "a fifth of the time left";
    ShotIfAsked("card-timer-flash");
    EXPECT_EQ(text->property("text").toString(), "0:11");

    model.timeLeft = 60;
    RunFrames(1);
    EXPECT_FALSE(flashing()) << "a new round's time";
    EXPECT_EQ(FindNamed(Stage::Root(), "TimerBar")->property("color"), card.property("timerStandardColour"));
}

TEST(ScoreCard, TheGemCounterCountsToTheNewestAmountAlsoWhenItChangesDuringACount)
{
    CardScene scene;
    ScoreCardCanvasScript& card = CardScene::Card();
    card.UpdateDiamondsText(100);
    EXPECT_EQ(card.DiamondsTextShown(), "100") << "the first amount shows at once";

    card.UpdateDiamondsText(200);
    EXPECT_TRUE(card.FindClip("GemBurst").IsPlaying()) << "gems gained burst from the counter";
    RunSeconds(0.25);
    const int midway = card.DiamondsTextShown().toInt();
    EXPECT_GT(midway, 110);
    EXPECT_LT(midway, 190);
    // A second change during the count is not lost: the count goes on to it from where it stands.
    card.UpdateDiamondsText(150);
    RunSeconds(0.1);
    EXPECT_LE(std::abs(card.DiamondsTextShown().toInt() - 150), std::abs(midway - 150));
    RunSeconds(0.5);
    EXPECT_EQ(card.DiamondsTextShown(), "150");
    EXPECT_EQ(card.currentGemAmount(), 150);
}

TEST(ScoreCard, TheLettaroMeterFillsASectionForEachFullRowAndGoesWhenTheBonusIsLost)
{
    CardScene scene("properties/StandardPvpEvent", "MatchMain");
    LettaroMeterScript& meter = *LettaroMeterScript::getInstance();
    Model& model = Model::getInstance();

    // Resumed in round 3: filled to three sections at once.
    meter.ShowLettaroMeter();
    EXPECT_TRUE(meter.IsMeterActive());
    EXPECT_DOUBLE_EQ(meter.meter()->fillAmount(), 0.6);

    // The glow fits the row's squares; rows of other lengths take the three-square glow.
    for (const auto& [squares, glow] : QList<std::pair<int, int>>{{6, 6}, {2, 3}, {8, 3}, {4, 4}}) {
        meter.StartGlowAnim(ScoreLineData(squares), 0);
        ASSERT_TRUE(meter.currentGlow());
        EXPECT_EQ(meter.currentGlow()->property("squares").toInt(), glow) << squares;
    }
    meter.AbortAnimations();
    EXPECT_FALSE(meter.IsMeterActive());

    // The trail takes its distance over its speed, within its shortest and longest time.
    EXPECT_FLOAT_EQ(meter.TrailDuration(QPointF(0, 0), QPointF(1, 0)), meter.property("animMinDuration").toFloat());
    EXPECT_FLOAT_EQ(meter.TrailDuration(QPointF(0, 0), QPointF(100000, 0)),
                    meter.property("animMaxDuration").toFloat());
    const float speed = meter.property("animSpeed").toFloat();
    EXPECT_FLOAT_EQ(meter.TrailDuration(QPointF(0, 0), QPointF(0.6 * speed, 0)), 0.6f);

    // A full word in round 2: the row glows, the trail flies to the second section, which fills.
    model.currentRound = 1;
    meter.ShowLettaroMeter();
    EXPECT_DOUBLE_EQ(meter.meter()->fillAmount(), 0.2);
    model.currentRound = 2;
    ScoreLineData& line = CardScene::Play(1, 1, "BEAR");
    meter.LettaroMeterUpdate(line, 1);
    RunSeconds(0.3);
    ShotIfAsked("card-meter-glow");
    RunSeconds(0.5);
    ShotIfAsked("card-meter-trail");
    ASSERT_TRUE(RunUntil([&] { return meter.meter()->fillAmount() > 0.39; }, 3));
    ShotIfAsked("card-meter-filled");
    RunSeconds(1.5);
    EXPECT_FALSE(meter.currentGlow()) << "the glow goes once its clip has played";
    EXPECT_FALSE(FindNamed(Stage::Root(), "MeterDarkener")->isVisible());

    // A short word loses the bonus: the meter plays its hide clip and goes.
    meter.AbandonLettaroMeter();
    RunSeconds(0.2);
    ShotIfAsked("card-meter-abandoned");
    RunSeconds(0.5);
    EXPECT_FALSE(meter.IsMeterActive());
}

TEST(ScoreCard, TheChestMeterShowsTheTierBeingFilledOrGreysOutWhenTheDayIsPaidOut)
{
    CardScene scene("properties/StandardPvpEvent", "MatchMain");
    PvPChestMeter& chest = *PvPChestMeter::getInstance();
    auto* body = FindNamed(Stage::Root(), "PvPChestBody");
    ASSERT_TRUE(body);
    EXPECT_FALSE(body->isVisible()) << "hidden until a standard match with a room asks for it";
    chest.TestShowPvPChest();
    EXPECT_FALSE(chest.IsShown()) << "a match without a room shows no chest";

    UserStateUtil::PersistedData()->Set(MvPrivateUserStateData());
    const auto data = UserStateUtil::Data();
    const auto& tiers = Economy::RewardUtil::RewardTable()->PvPChests;
    ASSERT_FALSE(tiers.isEmpty());
    body->setVisible(true);
    struct Case {
        int level;
        int value;
        QString icon;
        double fill;
    };
    const QList<Case> cases = {
        {0, tiers[0]->Threshold / 2, tiers[0]->ChestSprite, 0.5},
        {-1, 0, "chests/grey", 0},
    };
    for (const Case& each : cases) {
        data->PvPChestLevel = each.level;
        data->PvPChestValue = each.value;
        chest.ResetPvPChest();
        RunSeconds(0.6);
        EXPECT_EQ(FindNamed(Stage::Root(), "PvPChestIcon")->property("name").toString(), each.icon);
        EXPECT_NEAR(chest.fill(), each.fill, 0.01);
        ShotIfAsked(QString("card-chest-%1").arg(each.level < 0 ? "greyed" : "filling"));
        chest.UpdatePvPChest();
        EXPECT_EQ(chest.FindClip("pvpChest_pointsAwarded").IsPlaying(), each.level >= 0) << each.level;
    }
    // The win plays the jingle of the chest's level, whatever the level is.
    for (int level : {5, -1, 1}) {
        data->PvPChestLevel = level;
        chest.WinPvPChest();
        RunSeconds(0.5);
    }
}

TEST(ScoreCard, TheHeaderTellsTheBoardOrTheDailyRoundAndTheBoardTooltipOpensOnlyOnOurGo)
{
    CardScene scene("properties/PvpEventBonusBonanza", "MatchMain");
    ScoreCardCanvasScript& card = CardScene::Card();
    auto* bubble = FindNamed(Stage::Root(), "BoardTooltip");
    Model& model = Model::getInstance();
    model.SetTheirGo();
    card.ShowGameBoardTooltip();
    RunFrames(2);
    EXPECT_FALSE(bubble->isVisible()) << "not on the opponent's go";
    model.SetMyGo();
    card.ShowGameBoardTooltip();
    RunFrames(2);
    EXPECT_TRUE(bubble->isVisible());
    RunSeconds(0.1);
    ShotIfAsked("card-board-tooltip");
    card.BeginNewRound();
    RunFrames(2);
    EXPECT_FALSE(bubble->isVisible()) << "a new round closes it";

    scene.Open("properties/DailyChallengeEvent", "MatchMain", OpponentType::None, TimeLimitTypes::Game);
    CardScene::Card().BeginNewRound();
    CardScene::Card().UpdateDiamondsText(85);
    RunSeconds(1);
    EXPECT_EQ(FindNamed(Stage::Root(), "RoundText")->property("text").toString(), "ROUND 3 OF 5");
    // A bought hint shows its letters faintly on an empty row, and its last letter sparkles.
    ScoreLineData& hinted = Model::getInstance().scoreLines1()[1];
    hinted.SetHint("BRAVE", 2);
    CardScene::Card().UpdateScoreLines();
    CardScene::Card().ShowHintEffect(hinted);
    const ScoreLineSprite& row = CardScene::Row(1, 1);
    EXPECT_EQ(row.GetLetterBlockSprite(0)->LetterShown() + row.GetLetterBlockSprite(1)->LetterShown(), "BR");
    EXPECT_EQ(row.GetLetterBlockSprite(2)->LetterShown(), "");
    EXPECT_FALSE(row.pointsBlock()->IsButtonShown());
    RunSeconds(0.2);
    ShotIfAsked("card-daily");
}

TEST(ScoreCard, TheCardGrowsOnShortScreensAndStaysNearItsSizeOnTallOnes)
{
    {
        CardScene scene;
        EXPECT_NEAR(FindNamed(Stage::Root(), "CardScaler")->scale(), 1.15, 0.001) << "9:16";
    }
    CardScene tall("properties/StandardPvpEvent", "MatchMain", OpponentType::Bot, TimeLimitTypes::None,
                   QSize(750, 1624));
    EXPECT_NEAR(FindNamed(Stage::Root(), "CardScaler")->scale(), 1.0036, 0.001) << "9:19.5";
    // The opponent's card lies one screen to the right, whatever the scale.
    EXPECT_DOUBLE_EQ(CardScene::Card().cardSpacing(), Stage::Width);
    ShotIfAsked("card-tall-screen");
}

// The scale is known as the card is made, so a card made ahead shows without laying its rows and texts out again.
TEST(ScoreCard, TheCardIsLaidOutAtItsScaleFromTheStart)
{
    for (const auto& [height, scale] : {std::pair{1334, 1.15}, std::pair{1624, 1.0036}}) {
        CardScene scene("properties/PvpEventTriplePlay", "ScoreCardProbe", OpponentType::Bot, TimeLimitTypes::None,
                        QSize(750, height));
        QQuickItem* card = FindNamed(Stage::Root(), "scoreCard");
        const auto scales = card->parentItem()->property("scales").toList();
        EXPECT_NEAR(FindNamed(Stage::Root(), "CardScaler")->scale(), scale, 0.001) << height;
        // Drawn at that scale brought back to the stage's width, which is as wide at every height, and at no other
        // on the way.
        const double drawn = std::min(scale * 0.5625 * height / Stage::Width, 1.15);
        EXPECT_NEAR(card->property("k").toDouble(), drawn, 0.001) << height;
        for (const QVariant& seen : scales)
            EXPECT_NEAR(seen.toDouble(), drawn, 0.001) << height;
        if (height == 1334) {
            // A player's drag of the window's edge still fits the card to the new shape.
            Driver driver;
            ASSERT_TRUE(driver.Resize({375, 812}));
            EXPECT_NEAR(FindNamed(Stage::Root(), "CardScaler")->scale(), 1.0036, 0.001) << "resized";
        }
    }
}

/// Makes a template as a scene made ahead is made, and stops each step as soon as an item has a new child, such as
/// a row that a repeater made.
class StepIncubator : public QQmlIncubator {
public:
    StepIncubator() : QQmlIncubator(Asynchronous) {}
    QPointer<QQuickItem> root;
    std::atomic<bool> more = true;

protected:
    void setInitialState(QObject* object) override
    {
        root = qobject_cast<QQuickItem*>(object);
        for (QQuickItem* item : root->findChildren<QQuickItem*>())
            QObject::connect(item, &QQuickItem::childrenChanged, [this] { more = false; });
    }
};

// A card made ahead is made a row at a time, so that no frame of the intro makes the whole card: no step makes
// more than one of its rows, the card's own step at most one.
TEST(ScoreCard, ACardMadeAheadMakesItsRowsOneStepAtATime)
{
    CardScene scene;
    Scenes::Load("CardBlank");
    RunFrames(2);
    QQmlIncubationController* steps = Templates::Engine().incubationController();
    StepIncubator made;
    int rows = 0, mostInAStep = 0, atFirstStep = -1;
    {
        const Lifecycle::Hold hold;
        Templates::Load("scenes/ScoreCardTestScene")->create(made, Templates::Engine().rootContext());
        for (int step = 0; step < 1000 && made.isLoading(); ++step) {
            made.more = true;
            steps->incubateWhile(&made.more);
            const int now = made.root ? int(FindAllBelow<ScoreLineSprite>(made.root).size()) : 0;
            if (atFirstStep < 0 && made.root)
                atFirstStep = now;
            mostInAStep = std::max(mostInAStep, now - rows);
            rows = now;
        }
    }
    ASSERT_TRUE(made.isReady());
    EXPECT_LE(atFirstStep, 1);
    EXPECT_EQ(mostInAStep, 1);
    EXPECT_EQ(rows, 10);

    // Taken as a prepared scene is, it is the card, its rows in order.
    {
        const Lifecycle::Birth birth;
        made.root->setParentItem(Stage::At(Layer::Scene));
        Lifecycle::Admit(made.root);
    }
    RunFrames(1);
    const auto& ours = CardScene::Card().scoreLineSprites(1);
    ASSERT_EQ(ours.size(), 5);
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(ours[row]->objectName(), "Row" + QString::number(row + 1));
}

// A card made ahead and dropped half made, as a prepared scene is when another scene is asked for, takes its rows,
// made and unmade, with it.
TEST(ScoreCard, ACardDroppedHalfMadeTakesItsRowsWithIt)
{
    CardScene scene;
    Scenes::Load("CardBlank");
    RunFrames(2);
    QQmlIncubationController* steps = Templates::Engine().incubationController();
    QList<QPointer<ScoreLineSprite>> rows;
    QPointer<QQuickItem> card;
    // It outlives what it made, which tells it of changes as it goes.
    StepIncubator made;
    {
        const Lifecycle::Hold hold;
        Templates::Load("scenes/ScoreCardTestScene")->create(made, Templates::Engine().rootContext());
        for (int step = 0; step < 1000 && made.isLoading() && rows.size() < 4; ++step) {
            made.more = true;
            steps->incubateWhile(&made.more);
            rows.clear();
            if (made.root)
                for (ScoreLineSprite* row : FindAllBelow<ScoreLineSprite>(made.root))
                    rows.append(row);
        }
        ASSERT_TRUE(made.isLoading());
        ASSERT_EQ(rows.size(), 4);
        card = made.root;
        made.clear();
    }
    RunFrames(3);
    EXPECT_FALSE(card);
    EXPECT_EQ(rows.count(nullptr), rows.size());
}

TEST(ScoreCard, AbortingEndsTheFlightsLeavesLandedTilesAndStopsTheMeter)
{
    CardScene scene("properties/StandardPvpEvent", "MatchMain");
    CardScene::DealToRack("BRAVEOD", 5);
    ScoreCardCanvasScript& card = CardScene::Card();
    LettaroMeterScript& meter = *LettaroMeterScript::getInstance();
    meter.ShowLettaroMeter();
    ScoreLineData& line = CardScene::Play(1, 2, "BRAVE");
    const QList<QPointer<TileSprite>> sprites = CardScene::Tiles().RemoveRackTileSprites();
    card.AnimateOurTilesToScoreCard(sprites, &line);
    // Midway: the first letters have landed, the last are still in the air.
    RunSeconds(0.55);
    const int landed = int(std::count_if(sprites.begin(), sprites.end(),
                                         [](const auto& sprite) { return !Tween::IsTweening(sprite.data()); }));
    ASSERT_GT(landed, 0);
    ASSERT_LT(landed, 5);
    card.AbortAnimations();
    RunFrames(2);
    int kept = 0;
    for (const auto& sprite : sprites) {
        if (!sprite)
            continue;
        ++kept;
        EXPECT_EQ(sprite->z(), 40);
    }
    EXPECT_EQ(kept, landed) << "tiles still flying are gone, landed ones stay";
    EXPECT_FALSE(meter.IsMeterActive());
    // Nothing that the flight had still to do comes later.
    RunSeconds(7);
    EXPECT_EQ(CardScene::Row(1, 2).pointsBlock()->ScoreShown(), "") << "the row's reveal was called off";
    EXPECT_EQ(card.scoreCardTileSprites().size(), landed);
}
