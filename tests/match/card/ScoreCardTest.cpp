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
        Stage::Open(QSize(750, 1334));
        Open(table, scene, opponent, timer);
    }

    /// A new match on that board, in a newly loaded scene.
    void Open(const QString& table, const QString& scene = "ScoreCardTest", OpponentType opponent = OpponentType::Bot,
              TimeLimitTypes timer = TimeLimitTypes::None)
    {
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
