/*
 * Draws a match's board and its two letter sequences from the shared generator. ChooseBoardRows
 * either returns the listed rows or hands row lengths to ChooseBonusSquares, which sets the word
 * bonuses first and then scatters the letter bonuses by drawing squares until one is accepted.
 * Spread carries the per-row counts and caps from the DL pass into the TL pass.
 * ChooseLetterSequences deals from random bags, a set text, or both.
 */
#include "game/rules/MatchConfigUtil.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Texts.h"
#include "game/dictionary/DictionaryManager.h"

#include <numeric>

namespace MatchConfigUtil {

namespace {

int CountOf(const QList<TileType>& squares, TileType kind)
{
    return int(std::count(squares.begin(), squares.end(), kind));
}

int Sum(const QList<int>& counters)
{
    return std::accumulate(counters.begin(), counters.end(), 0);
}

/// The caps and counters that spread the letter bonuses over the rows.
struct Spread {
    // Starts with the word bonuses already on the board, so a row that has one reaches the total
    // cap sooner.
    QList<int> total;  // bonus squares of any kind, per row
    QList<int> letter; // DL and TL placed here, per row
    int totalCap = 2;
    int letterCap = 1;
};

// The square must be plain, so a letter bonus never replaces another bonus, and the row must be
// below all three caps. The length test stays first because it guards the index beside it.
bool Accepts(const BoardRow& row, int square, TileType kind, const Spread& spread, int kindCap)
{
    if (square >= row.Length() || row.TileTypes[square] != TileType::NB)
        return false;
    if (GetBonusTileTotal(row.TileTypes) >= spread.totalCap)
        return false;
    if (CountOf(row.TileTypes, kind) >= kindCap)
        return false;
    return CountOf(row.TileTypes, TileType::DL) + CountOf(row.TileTypes, TileType::TL) < spread.letterCap;
}

/// Whether any square of the board could take the bonus: the loop below draws until one does.
bool AnySquareAccepts(const QList<BoardRow>& board, TileType kind, const Spread& spread, int kindCap)
{
    for (const BoardRow& row : board)
        for (int square = 0; square < row.Length(); ++square)
            if (Accepts(row, square, kind, spread, kindCap))
                return true;
    return false;
}

void PlaceLetterBonuses(QList<BoardRow>& board, TileType kind, int count, Spread& spread)
{
    if (count <= 0)
        return;
    const int rows = int(board.size());
    // Counter and cap are local to one kind: TL starts again at one per row, while the caps in
    // spread carry over from DL.
    QList<int> kindCounter(rows, 0);
    int kindCap = 1;
    for (int placed = 0; placed < count; ++placed) {
        // Without this test the drawing loop would never end once no square qualifies. It makes no
        // draw, so it leaves the random sequence untouched.
        if (!AnySquareAccepts(board, kind, spread, kindCap)) {
            Log::Error("MatchConfigUtil: no square can take bonus {0} of {1} (kind {2}); the board keeps {0}", placed,
                       count, int(kind));
            return;
        }
        while (true) {
            // A refused pair still uses up its draws, and the second bound depends on the row
            // drawn, so changing what Accepts refuses shifts the draws that follow.
            const int row = Random::Shared().Range(0, rows);
            const int square = Random::Shared().Range(0, board[row].Length());
            if (Accepts(board[row], square, kind, spread, kindCap)) {
                board[row].TileTypes[square] = kind;
                // No row can pass a cap, so the sum reaches rows * cap only when every row is
                // exactly at it: with five rows and a total cap of 2, at 10. Only then does that
                // cap rise by one; the two caps below work alike.
                if (++spread.total[row]; Sum(spread.total) == rows * spread.totalCap)
                    ++spread.totalCap;
                if (++kindCounter[row]; Sum(kindCounter) == rows * kindCap)
                    ++kindCap;
                if (++spread.letter[row]; Sum(spread.letter) == rows * spread.letterCap)
                    ++spread.letterCap;
                break;
            }
        }
    }
}

} // namespace

QList<BoardRow> ChooseBoardRows(const BoardSettings& settings)
{
    // Listed rows are returned as they are, without a single draw.
    if (!settings.autoSetBonusTiles && !settings.boardRows.isEmpty())
        return settings.boardRows;
    if (!settings.autoSetBonusTiles)
        return ChooseBonusSquares(DefaultRowLengths, 3, 2, 3, 4);
    // On this path listed rows supply only their lengths; the bonuses written in them are not
    // carried over.
    QList<int> lengths = DefaultRowLengths;
    if (!settings.boardRows.isEmpty()) {
        lengths.clear();
        for (const BoardRow& row : settings.boardRows)
            lengths.append(row.Length());
    }
    return ChooseBonusSquares(lengths, settings.amountOfDL, settings.amountOfTL, settings.doubleWordRow,
                              settings.tripleWordRow);
}

QList<BoardRow> ChooseBonusSquares(const QList<int>& rowLengths, int totalDlCount, int totalTlCount, int DWrow,
                                   int TWrow)
{
    QList<BoardRow> board;
    for (int length : rowLengths)
        board.append(BoardRow{QList<TileType>(std::max(length, 0), TileType::NB)});
    for (const auto [row, kind] : {std::pair{DWrow, TileType::DW}, std::pair{TWrow, TileType::TW}}) {
        if (row < 0 || row >= board.size() || board[row].TileTypes.isEmpty())
            throw Exception(Format("The word bonus row {0} is not on a board of {1} rows", row, board.size()));
        board[row].TileTypes.last() = kind;
    }

    Spread spread;
    for (const BoardRow& row : board) {
        spread.total.append(GetBonusTileTotal(row.TileTypes));
        spread.letter.append(0);
    }
    // With 3 DL and 2 TL on the five default rows, the DLs land in three different rows, and the
    // letter cap of 1 leaves the TLs the other two.
    PlaceLetterBonuses(board, TileType::DL, totalDlCount, spread);
    PlaceLetterBonuses(board, TileType::TL, totalTlCount, spread);
    return board;
}

int GetBonusTileTotal(const QList<TileType>& squares)
{
    return int(squares.size()) - CountOf(squares, TileType::NB);
}

int GetSpecificBonusTileTotal(const QList<TileType>& squares, const QList<TileType>& specificTypes)
{
    return int(
        std::count_if(squares.begin(), squares.end(), [&](TileType kind) { return specificTypes.contains(kind); }));
}

} // namespace MatchConfigUtil

namespace MatchConfigUtil {

QStringList GeneratePot()
{
    return DictionaryManager::getInstance().GetShuffledScrabblePot();
}

QStringList RepeatLetters(const QString& text)
{
    constexpr int Least = 400;
    QStringList letters;
    if (text.isEmpty()) {
        Log::Error("MatchConfigUtil: a set letter order with no letters deals none");
        return letters;
    }
    // Only whole passes are added: a text of 7 letters is repeated 58 times and gives 406.
    while (letters.size() < Least)
        for (QChar letter : text)
            letters.append(QString(letter));
    return letters;
}

LetterSequences ChooseLetterSequences(TileOrderTypes orderType, const QString& tileOrder, bool completedGameTutorial)
{
    LetterSequences sequences;
    switch (orderType) {
    case TileOrderTypes::SetLetters: {
        QString text = Translate(tileOrder);
        // The extra bag is drawn once and joins the text before it is repeated, so player and bot
        // share it too.
        if (!completedGameTutorial)
            text += GeneratePot().join("");
        sequences.player = RepeatLetters(text);
        sequences.bot = sequences.player;
        break;
    }
    case TileOrderTypes::SetLettersDynamic:
        sequences.player = RepeatLetters(tileOrder);
        sequences.bot = sequences.player;
        break;
    case TileOrderTypes::RandomDifferent:
        // Two bags from successive draws, the player's first; swapping the lines would swap who
        // gets which letters.
        sequences.player = GeneratePot();
        sequences.bot = GeneratePot();
        break;
    default:
        sequences.player = GeneratePot();
        sequences.bot = sequences.player;
        break;
    }
    return sequences;
}

} // namespace MatchConfigUtil
