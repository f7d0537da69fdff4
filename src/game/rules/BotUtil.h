#pragma once

#include "game/dictionary/PvpBoardDisplaySettings.h"
#include "game/rules/Pot.h"
#include "game/rules/ScoreLineData.h"
#include "game/rules/SwapTypes.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVarLengthArray>

/// A word that the bot might play, as the bot sees it.
struct WordItem {
    QString Word;
    int Value = 0;            ///< score with the bonus squares that the bot noticed
    int Desirability = 0;     ///< the value, with the all-rows bonus for a full row, less for a short word
    int TotalLettersUsed = 0; ///< letters drawn from the pot to make it
};

/// What a bot match needs of the match configuration.
struct BotSetup {
    SwapTypes swapType = SwapTypes::Round;
    QList<int> roundMultipliers;
    float aiDifficulty = 0;
    int amountOfSwaps = 0;
    int dicaroBonus = 100;
};

/// The computer opponent. It sees its own pot as a player would, simulates its re-rolls, looks for words of the
/// bot list, overlooks bonus squares and high letters the weaker it is, and prefers words that fill their rows.
/// Its state is that of the one bot match being played.
namespace BotUtil {

inline QList<ScoreLineData*> REMAINING_SLOTS_BY_STRENGTH; ///< unplayed rows, weakest first
inline float AVERAGE_MULTIPLIER = 0;
inline float AI_DIFF = 0;
inline int RE_ROLLS = 0;
inline int DICARO_BONUS = 0;
inline SwapTypes SWAP_TYPE = SwapTypes::Round;

/// Prepares a bot match (also a resumed one): `playedRows` are the rows of the opponent's rounds so far.
void SetupBot(const BotSetup& currentMatchConfig, const QList<int>& playedRows, QList<ScoreLineData>& scoreLines);
/// Plays one round: false, with nothing chosen, when the bot finds no word; the peeked letters are drawn either way.
bool PlayBotMove(Pot& botPot, int roundMultiplier, WordItem& bestScoringResult, ScoreLineData*& currentScoreLine);

QHash<ScoreLineData*, WordItem> GetBestWordItems(float AIDiff, const QString& lettersAsStr,
                                                 const QList<ScoreLineData*>& remainingScoreLines,
                                                 int currentMultiplier, int reRollsTouseThisRound);
/// The best candidate among the first `slotsToTest` rows; the earlier row wins a tie.
ScoreLineData* GetBestChoice(int slotsToTest, const QList<ScoreLineData*>& scoreLineTestOrder,
                             const QHash<ScoreLineData*, WordItem>& bestItemForEachSlot);
/// Letters drawn to make the word over up to reRolls + 1 hands, keeping the useful letters of each; -1 if never.
int IsItPossible(const QString& lettersAsStr, const QString& testWord, int reRollsTouseThisRound);
/// Weak bots shy away from high letters.
bool IsUsingAppropriateLetters(const QString& testWord);
/// The same for a word given by its letters' points at a multiplier of 1.
bool IsUsingAppropriateLetters(const QVarLengthArray<int, 16>& letterValues);

/// The bot difficulty for a player's recent score, from the curve of the difficulty settings; 10 off the curve.
int GetBotDifficulty(float botScore);
/// The average scaled by the score modifier of the mode's board template, when the settings name the template.
float GetBoardDifficultyModifiedScore(float currentPlayerAverage, const std::optional<BoardModeFacts>& config);

} // namespace BotUtil
