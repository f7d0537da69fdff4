#pragma once

#include "game/rules/ScoreLineData.h"
#include "game/rules/TileData.h"

#include <QList>
#include <QStringList>

/// How a word scores on a row, the live previews of the word being built, and the tray shuffle.
namespace TileUtil {

/// Letter i lies on square i: letter bonuses multiply their letter, word bonuses under the word multiply it all.
int GetPointsValueWithBonuses(const QString& currentWord, const QList<TileType>& bonuses, int multiplier);

/// Shows the word as a preview on every unplayed row that it fits, and empties the others. Gives whether any row
/// now previews it. In the daily challenge a word must fill its row and not have been played.
bool ReCalculateScoreLines(const QString& currentWord, QList<ScoreLineData>& currentScoreLines, int multiplier,
                           int currentRound, bool isDailyChallenge, const QStringList& usedWords);

/// Gives every tile a new tray position, none keeping its own. With fewer than two distinct positions no such
/// order exists, and the positions stay as they are.
void ShuffleTiles(const QList<TileData*>& tiles);
bool HasEverythingBeenShuffled(const QList<int>& existingPositions, const QList<int>& newPositions);

} // namespace TileUtil
