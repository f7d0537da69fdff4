#pragma once

#include "game/rules/BoardRow.h"
#include "game/rules/TileOrder.h"

#include <QList>
#include <QStringList>

/// What a game mode says about its board.
struct BoardSettings {
    QList<BoardRow> boardRows; ///< may be empty
    bool autoSetBonusTiles = false;
    int amountOfDL = 0;
    int amountOfTL = 0;
    int doubleWordRow = 0;
    int tripleWordRow = 0;
};

/// The two letter sequences of a match, in dealing order.
struct LetterSequences {
    QStringList player;
    QStringList bot;
};

// The board and the letters of a match. Both devices of a match seed the shared generator with the match's master
// seed and then call ChooseBoardRows and ChooseLetterSequences, in that order and with no other draw in between: the
// number, order and bounds of every draw here are what keeps the two devices in step.
namespace MatchConfigUtil {

inline const QList<int> DefaultRowLengths = {3, 4, 5, 6, 7};

/// The board of a game mode: its rows as listed, or rows of its lengths (or the default ones) with the bonus
/// squares placed at random. Throws when a word-bonus row is off the board.
QList<BoardRow> ChooseBoardRows(const BoardSettings& settings);

/// A fresh board with the given row lengths: the word bonuses on the last squares of their rows, the letter
/// bonuses scattered, at most one more per row than the emptiest row holds. Throws when a word-bonus row is off the
/// board or has no squares. Stops, with a logged error, when no square can take the next bonus.
QList<BoardRow> ChooseBonusSquares(const QList<int>& rowLengths, int totalDlCount, int totalTlCount, int DWrow,
                                   int TWrow);

/// The squares that carry any bonus.
int GetBonusTileTotal(const QList<TileType>& squares);
/// The squares whose kind is one of `specificTypes`.
int GetSpecificBonusTileTotal(const QList<TileType>& squares, const QList<TileType>& specificTypes);

/// One random bag of the loaded language.
QStringList GeneratePot();

/// The player's and the opponent's letters. `tileOrder` is the mode's text (a text key for SetLetters, literal
/// letters for SetLettersDynamic, the day's letters in the daily challenge); `completedGameTutorial` is the
/// player's, and only SetLetters reads it.
LetterSequences ChooseLetterSequences(TileOrderTypes orderType, const QString& tileOrder, bool completedGameTutorial);

/// The letters of a text, repeated until there are at least 400. An empty text gives none, with a logged error.
QStringList RepeatLetters(const QString& text);

} // namespace MatchConfigUtil
