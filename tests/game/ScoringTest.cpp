/*
 * Checks the scoring rules and the match model against totals worked out by hand. A card of five
 * rows is built from DefaultBoard, words are put on its rows, and the previews, totals, bonus and
 * multipliers are read back. Within a test, what one step leaves on the card is the starting point
 * of the next, so the order of the steps matters. The later tests follow tiles between tray and
 * rack and shuffle them under set seeds.
 */
#include "engine/core/Random.h"
#include "game/GameTesting.h"
#include "game/rules/MatchModel.h"
#include "game/rules/ScoreUtil.h"
#include "game/rules/TileUtil.h"

namespace {

using enum TileType;
using Line = ScoreLineData::LineState;

// The rows have 3, 4, 5, 6 and 7 squares, and the tests rely on it: a five-letter word fills row
// 2, has room to spare on rows 3 and 4 and does not fit rows 0 and 1.
const QList<BoardRow> DefaultBoard = {BoardRow{{NB, DL, NB}}, BoardRow{{NB, NB, TL, NB}},
                                      BoardRow{{NB, DL, NB, NB, NB}}, BoardRow{{DL, NB, NB, NB, NB, DW}},
                                      BoardRow{{NB, NB, NB, TL, NB, NB, TW}}};

} // namespace

TEST(Scoring, LetterAndWordBonusesUnderTheWord)
{
    LoadLanguage();
    // A, E, I, O, R and S are worth 1.
    EXPECT_EQ(TileUtil::GetPointsValueWithBonuses("AEIOR", {NB, DL, NB, NB, NB}, 3), 18);
    EXPECT_EQ(TileUtil::GetPointsValueWithBonuses("AEIORS", {NB, NB, NB, NB, NB, DW}, 2), 24);
    // The squares are those of the line above, but the word stops before the sixth, so its bonus
    // does not count: 5 * 2 = 10, where six letters gave 6 * 2 * 2 = 24.
    EXPECT_EQ(TileUtil::GetPointsValueWithBonuses("AEIOR", {NB, NB, NB, NB, NB, DW}, 2), 10);
    // Seven letters make 7, the fourth square adds 2, and the last square triples the 9 to 27.
    EXPECT_EQ(TileUtil::GetPointsValueWithBonuses("AEIORSA", {NB, NB, NB, TL, NB, NB, TW}, 1), 27);
    EXPECT_EQ(TileUtil::GetPointsValueWithBonuses("QI", {TL, NB}, 1), 28);
}

TEST(Scoring, PreviewsShowOnRowsThatTheWordFits)
{
    LoadLanguage();
    auto& model = MatchMain::Model::getInstance();
    model.CreateScoreLines(DefaultBoard);
    auto& card = model.scoreLines1();
    card[0].SetNewWord("SEA", 4, 1);
    card[0].setLineState(Line::used);

    EXPECT_TRUE(TileUtil::ReCalculateScoreLines("STONE", card, 2, 2, false, {}));
    EXPECT_EQ(card[0].word(), "SEA");
    EXPECT_EQ(card[1].lineState(), Line::empty);
    for (int row : {2, 3, 4}) {
        EXPECT_EQ(card[row].lineState(), Line::preview);
        EXPECT_EQ(card[row].roundNum(), 2);
    }
    EXPECT_EQ(card[2].score(), TileUtil::GetPointsValueWithBonuses("STONE", card[2].bonuses(), 2));

    // The daily challenge wants the word to fill its row, once.
    EXPECT_TRUE(TileUtil::ReCalculateScoreLines("STONE", card, 1, 2, true, {}));
    EXPECT_EQ(card[2].lineState(), Line::preview);
    EXPECT_EQ(card[3].lineState(), Line::empty);
    EXPECT_FALSE(TileUtil::ReCalculateScoreLines("STONE", card, 1, 2, true, {"STONE"}));
    EXPECT_FALSE(TileUtil::ReCalculateScoreLines("A", card, 1, 2, false, {}));
    EXPECT_FALSE(TileUtil::ReCalculateScoreLines("XQZT", card, 1, 2, false, {}));
    // The refused calls also take away the previews put up before them. Row 0 is left out because
    // its word is used.
    for (const ScoreLineData& line : card.mid(1))
        EXPECT_EQ(line.lineState(), Line::empty);
}

TEST(Scoring, TotalsBonusAndTieBreak)
{
    auto& model = MatchMain::Model::getInstance();
    model.CreateScoreLines(DefaultBoard);
    model.Setup({1, 2, 3, 4, 5}, 100, 0, 0);
    const QStringList words = {"SEA", "STAR", "STONE", "STONES", "STATION"};
    for (int row = 0; row < 5; ++row) {
        model.scoreLines1()[row].SetNewWord(words[row], 10 * (row + 1), row + 1);
        // The last row stays a preview: it counts towards the bonus and the total, 10 + 20 + 30 +
        // 40 + 50 = 150, but not among the played words.
        model.scoreLines1()[row].setLineState(row < 4 ? Line::used : Line::preview);
    }
    EXPECT_TRUE(model.HasAchievedDicaroBonus(1));
    EXPECT_EQ(model.GetDisplayScore(1, false), 150);
    EXPECT_EQ(model.GetDisplayScore(1, true), 250);
    EXPECT_EQ(model.GetPlayedWords(1), words.mid(0, 4));
    // Clearing drops the preview and keeps the used rows. That leaves 10 + 20 + 30 + 40 = 100, and
    // asking for the bonus adds nothing now that a row is open.
    model.ClearScoreLines();
    EXPECT_FALSE(model.HasAchievedDicaroBonus(1));
    EXPECT_EQ(model.GetDisplayScore(1, true), 100);
    EXPECT_EQ(model.GetFirstUnusedScoreLine(1), &model.scoreLines1()[4]);

    model.currentRound = 4;
    EXPECT_TRUE(model.CanAchieveBonus(1));
    // STONE leaves one of the six squares of row 3 open, which puts the bonus out of reach; until
    // here each word filled its row.
    model.scoreLines1()[3].SetNewWord("STONE", 5, 4);
    EXPECT_FALSE(model.CanAchieveBonus(1));

    auto& theirs = model.scoreLines2();
    for (int row : {0, 1, 2}) {
        theirs[row].SetNewWord("X", QList{40, 20, 10}[row], 1);
        theirs[row].setLineState(Line::used);
    }
    EXPECT_EQ(model.GetDescendingScores(2), (QList{40, 20, 10, 0, 0}));

    // The comma sets the round before the multiplier is read. Rounds 0 and 6 lie outside the five
    // multipliers and give 1, while GetRoundMultiplier(6) below throws.
    for (int round : {0, 6})
        EXPECT_EQ((model.currentRound = round, model.GetCurrentRoundMultiplier()), 1);
    model.currentRound = 3;
    EXPECT_EQ(model.GetCurrentRoundMultiplier(), 3);
    EXPECT_EQ(model.GetRoundMultiplier(5), 5);
    EXPECT_THROW(model.GetRoundMultiplier(6), Exception);
    model.Setup({}, 100, 0, 0);
    EXPECT_EQ(model.GetRoundMultiplier(6), 1);
}

TEST(Scoring, Cheers)
{
    using enum CheerType;
    // The scores stand on both sides of each limit: 7, 10, 30 and 50 are the first to earn their
    // cheer.
    const QList<std::pair<int, CheerType>> cases = {{6, None},   {7, Nice},     {9, Nice},     {10, Great},
                                                    {29, Great}, {30, Amazing}, {49, Amazing}, {50, Spectacular}};
    for (const auto& [score, cheer] : cases)
        EXPECT_EQ(ScoreUtil::GetCheerType(score), cheer) << score;
    EXPECT_EQ(ScoreUtil::GetCheerMessage(Great), "Great!");
    EXPECT_EQ(ScoreUtil::GetCheerMessage(Dicaro), "+100 points");
    EXPECT_THROW(ScoreUtil::GetCheerMessage(None), Exception);
    EXPECT_FLOAT_EQ(ScoreUtil::GetScoreTickUpTime(0, 30), 0.6f);
    EXPECT_FLOAT_EQ(ScoreUtil::GetScoreTickUpTime(0, 100), 1.0f);
}

TEST(MatchModel, RackAndTray)
{
    auto& model = MatchMain::Model::getInstance();
    for (int i = 0; i < 4; ++i)
        model.tiles().append(TileData(i, QString(QChar('A' + i)), 1, "TileBack_Classic"));
    auto& tiles = model.tiles();
    // The rack is filled in the order of the moves, so tiles C, A and D spell CAD whatever their
    // places in the tray were.
    model.ChangeTileLoc(tiles[2], TileData::Location::rack);
    model.ChangeTileLoc(tiles[0], TileData::Location::rack);
    model.ChangeTileLoc(tiles[3], TileData::Location::rack);
    EXPECT_EQ(model.GetCurrentBuildWord(), "CAD");
    // Taking A out of the middle closes the gap: D moves from place 2 to 1, and the next tile goes
    // on the end.
    model.ChangeTileLoc(tiles[0], TileData::Location::tray);
    EXPECT_EQ(tiles[2].rackPos(), 0);
    EXPECT_EQ(tiles[3].rackPos(), 1);
    model.ChangeTileLoc(tiles[1], TileData::Location::rack);
    EXPECT_EQ(tiles[1].rackPos(), 2);
    EXPECT_EQ(model.GetCurrentBuildWord(), "CDB");
    EXPECT_EQ(model.GetTrayTiles().size(), 1);
    EXPECT_EQ(model.getTileAtTrayPos(0), &tiles[0]);
    EXPECT_EQ(model.getTileAtTrayPos(3), nullptr);
    EXPECT_FALSE(model.IsItMyGo());
    model.SetMyGo();
    EXPECT_TRUE(model.IsItMyGo());

    // The references `model` and `tiles` are dead after this call; the checks below go through
    // `fresh`.
    MatchMain::Model::destroyInstance();
    auto& fresh = MatchMain::Model::getInstance();
    EXPECT_TRUE(fresh.tiles().isEmpty());
    EXPECT_EQ(fresh.lockState, MatchMain::Model::LockState::locked);
    EXPECT_EQ(fresh.RoundMultipliers(), (QList{1, 2, 3, 4, 5}));
    EXPECT_EQ(fresh.dicareeBonus(), 100);
}

TEST(MatchModel, ShuffleMovesEveryTileOrNone)
{
    QList<TileData> tiles;
    for (int i = 0; i < 7; ++i)
        tiles.append(TileData(i, "A", 1, "TileBack_Classic"));
    QList<TileData*> all;
    for (TileData& tile : tiles)
        all.append(&tile);
    for (int seed = 0; seed < 30; ++seed) {
        Random::Shared().Seed(seed);
        QList<int> before;
        for (const TileData* tile : all)
            before.append(tile->trayPos());
        TileUtil::ShuffleTiles(all);
        for (int i = 0; i < 7; ++i)
            EXPECT_NE(tiles[i].trayPos(), before[i]);
        // Whatever the seed, the last tile takes the place the first one had.
        EXPECT_EQ(tiles.last().trayPos(), before[0]);
    }
    // One tile, or tiles sharing their places, cannot all move: they stay.
    CapturedLog log;
    // In {0, 0, 1} two tiles lie on 0 and there is just one other place to give, so one of them
    // would stay. Swapping {2, 2} changes nothing.
    for (const QList<int>& places : QList<QList<int>>{{3}, {2, 2}, {0, 0, 1}, {1, 0, 1}}) {
        QList<TileData> few;
        for (int place : places)
            few.append(TileData(place, "A", 1, "TileBack_Classic"));
        QList<TileData*> pointers;
        for (TileData& tile : few)
            pointers.append(&tile);
        TileUtil::ShuffleTiles(pointers);
        for (qsizetype i = 0; i < places.size(); ++i)
            EXPECT_EQ(few[i].trayPos(), places[i]);
    }
    EXPECT_TRUE(log.Contains("allow no shuffle"));
}
