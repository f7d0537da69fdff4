/*
 * Checks how MatchConfigUtil puts bonus squares on a board: by default, from configured counts and
 * rows, and when the request cannot be met. The draws come from the shared random generator, so a
 * test that compares or repeats boards seeds it just before the call. Lengths and Count reduce a
 * board to the numbers that are compared.
 */
#include "engine/core/Random.h"
#include "game/rules/MatchConfigUtil.h"
#include "support/Testing.h"

namespace {

using enum TileType;

QList<int> Lengths(const QList<BoardRow>& board)
{
    QList<int> lengths;
    for (const BoardRow& row : board)
        lengths.append(row.Length());
    return lengths;
}

int Count(const QList<BoardRow>& board, const QList<TileType>& kinds)
{
    int count = 0;
    for (const BoardRow& row : board)
        count += MatchConfigUtil::GetSpecificBonusTileTotal(row.TileTypes, kinds);
    return count;
}

} // namespace

TEST(Board, DefaultBoardSpreadsOneLetterBonusOverEachRow)
{
    for (int seed = 0; seed < 300; ++seed) {
        Random::Shared().Seed(seed);
        const auto board = MatchConfigUtil::ChooseBoardRows({});
        // Must stop the test on failure, because the next lines index rows 3 and 4.
        ASSERT_EQ(Lengths(board), (QList{3, 4, 5, 6, 7}));
        EXPECT_EQ(board[3].TileTypes.last(), DW);
        EXPECT_EQ(board[4].TileTypes.last(), TW);
        EXPECT_EQ(Count(board, {DL}), 3);
        EXPECT_EQ(Count(board, {TL}), 2);
        for (const BoardRow& row : board)
            EXPECT_EQ(MatchConfigUtil::GetSpecificBonusTileTotal(row.TileTypes, {DL, TL}), 1) << seed;
    }
}

TEST(Board, SameSeedSameBoardAndExplicitRowsDrawNothing)
{
    const BoardSettings settings{
        .autoSetBonusTiles = true, .amountOfDL = 4, .amountOfTL = 3, .doubleWordRow = 1, .tripleWordRow = 4};
    Random::Shared().Seed(77);
    const auto first = MatchConfigUtil::ChooseBoardRows(settings);
    Random::Shared().Seed(77);
    EXPECT_EQ(MatchConfigUtil::ChooseBoardRows(settings), first);
    // Seven letter bonuses on five rows: two rows get a second one, never on a taken square.
    EXPECT_EQ(Count(first, {DL}), 4);
    EXPECT_EQ(Count(first, {TL}), 3);

    const QList<BoardRow> rows = {BoardRow{{NB, DL, TW}}, BoardRow{{TL, NB}}};
    Random::Shared().Seed(5);
    EXPECT_EQ(MatchConfigUtil::ChooseBoardRows({.boardRows = rows}), rows);
    // The number drawn after the call must equal the first number after a fresh seed of 5, which
    // proves that the call drew none.
    const quint64 next = Random::Shared().Next();
    Random::Shared().Seed(5);
    EXPECT_EQ(Random::Shared().Next(), next);
}

TEST(Board, WordBonusesAndRowLengthsFromTheConfiguration)
{
    const QList<BoardRow> rows = {BoardRow{{TL, TL, TL, TL}}, BoardRow{{NB, NB, NB, NB, NB}}};
    const auto board = MatchConfigUtil::ChooseBoardRows(
        {.boardRows = rows, .autoSetBonusTiles = true, .amountOfTL = 2, .doubleWordRow = 1, .tripleWordRow = 1});
    EXPECT_EQ(Lengths(board), (QList{4, 5}));
    // Both word bonuses name row 1. The triple one wins and no DW is left anywhere.
    EXPECT_EQ(board[1].TileTypes.last(), TW);
    EXPECT_EQ(Count(board, {DW, DL}), 0);
    // With autoSetBonusTiles the given rows supply only their lengths: the four TL of row 0 give
    // way to one TL in each row.
    EXPECT_EQ(Count(board, {TL}), 2);
    for (const BoardRow& row : board)
        EXPECT_EQ(MatchConfigUtil::GetSpecificBonusTileTotal(row.TileTypes, {TL}), 1);

    // Rows count from 0, so a board of two rows has no row 2, and a row of length 0 has no square
    // for its word bonus.
    EXPECT_THROW(MatchConfigUtil::ChooseBonusSquares({3, 4}, 1, 1, 2, 1), Exception);
    EXPECT_THROW(MatchConfigUtil::ChooseBonusSquares({3, 0}, 1, 1, 0, 1), Exception);
}

TEST(Board, ImpossiblePlacementEndsWithAnError)
{
    CapturedLog log;
    ExpectedFaults faults;
    // Three squares, two taken by the word bonuses: only one letter bonus fits.
    const auto board = MatchConfigUtil::ChooseBonusSquares({1, 2}, 5, 5, 0, 1);
    EXPECT_EQ(Count(board, {DL, TL}), 1);
    EXPECT_TRUE(log.Contains("no square can take"));
}
