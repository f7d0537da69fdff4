#include "backend/BackendServer.h"
#include "backend/Corvane.h"
#include "drive/Driver.h"
#include "engine/scene/Items.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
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
#include "shell/model/Model.h"
#include "support/Testing.h"

namespace {

using MatchMain::Model;
using MatchMain::ScoreCardCanvasScript;
using MatchMain::ScoreLineSprite;

/// A match set up by hand on one of the game's boards, with the score-card layer alone ("ScoreCardTest") or the
/// whole match scene ("MatchMain") around it, and no match report: the card is driven directly.
struct CardScene {
    BackendServer server;
    EventConfig mode;

    explicit CardScene(const QString& table = "properties/PvpEventTriplePlay", const QString& scene = "ScoreCardTest",
                       OpponentType opponent = OpponentType::Bot, TimeLimitTypes timer = TimeLimitTypes::None)
    {
        CorvaneModules modules = CorvaneModules::Default();
        PlayerStateSetup::AddModules(modules);
        PlayerStateSetup::ProvideServices();
        Corvane::SetModules(modules);
        Corvane::Instance();
        DictionaryManager::getInstance().InitializeDictionary(DictionaryCode::en);
        Require(RunUntil([] { return DictionaryManager::getInstance().dictionaryReady(); }), "No dictionary");
        Stage::Open(QSize(750, 1334));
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
}
